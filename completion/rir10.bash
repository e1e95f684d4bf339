# bash completion for rir10: the editor words, the batch commands, and for a
# command's file arguments the files of their kind.
#
# The commands and their arguments come from "rir10 --help", so that a new
# command completes without a change here. An argument's name tells its
# kind: CSVFILE a channel list (.csv), HTMLFILE a page (.html), OUTFILE a
# report (.OUT), INIFILE a configuration (.INI), FILE any file, any other ...FILE a data file (.DAT),
# RANGE a section name (or channels, typed),
# WORD an editor word; an option's value in lower case is the word to type
# ("--format common", "a|b" for a choice). Extensions match in any letter
# case; folders are always offered.

_rir10_words="LCD MONO INFO 25 50"
# What a RANGE may name instead of channels: a section whole.
_rir10_sections="BANDPLAN PMS SYSTEM PRIORITY VFO BANNER PMR LINKS"

# The commands of the help text, one a line with the names of its
# arguments, brackets removed, an option's value joined to it by "=":
# "--write DATAFILE --fast --since=OLDFILE", "--export ... --format=common".
# A command's line starts with two blanks and the command; its argument
# names run up to the first word of its summary. Lines of eight blanks and
# bracketed options below it name more of its options.
_rir10_commands()
{
    local line word entry=""
    local -a words
    "$1" --help 2>/dev/null | {
        while IFS= read -r line; do
            if [[ -n $entry && $line =~ ^\ {8}\[-- ]]; then
                # More options of the command above, in brackets.
                read -ra words <<<"$line"
            elif [[ $line =~ ^\ \ (--[a-z][a-z0-9-]*)(\ |$) ]]; then
                [[ -n $entry ]] && printf '%s\n' "$entry"
                entry=${BASH_REMATCH[1]}
                read -ra words <<<"${line#*"$entry"}"
            else
                continue
            fi
            for word in "${words[@]}"; do
                word=${word//[\[\]]/}
                if [[ $entry =~ \ --[a-z0-9-]+$ && $word =~ ^([A-Z][A-Z0-9_-]*|[a-z][a-z0-9|-]*)$ ]]; then
                    entry+="=$word"
                elif [[ $word =~ ^([A-Z][A-Z0-9_]*|--[a-z][a-z0-9-]*)$ ]]; then
                    entry+=" $word"
                else
                    break
                fi
            done
        done
        [[ -n $entry ]] && printf '%s\n' "$entry"
    }
}

# COMPREPLY: the files under $cur whose names end in .$1 (any case; every
# file when $1 is empty), and the folders.
_rir10_files()
{
    local ext=$1 f
    local -a found
    compopt -o filenames 2>/dev/null
    mapfile -t found < <(compgen -f -- "$cur")
    for f in "${found[@]}"; do
        if [[ -z $ext || -d $f || ${f,,} == *."$ext" ]]; then
            COMPREPLY+=("$f")
        fi
    done
}

# COMPREPLY for an argument named $1.
_rir10_argument()
{
    case $1 in
        *CSV*) _rir10_files csv ;;
        *HTML*) _rir10_files html ;;
        *OUT*) _rir10_files out ;;
        *INI*) _rir10_files ini ;;
        FILE) _rir10_files "" ;;
        OLDFILE)
            # --since last: the newest complete backup.
            _rir10_files dat
            [[ last == "$cur"* ]] && COMPREPLY+=(last) ;;
        *FILE) _rir10_files dat ;;
        WORD) mapfile -t COMPREPLY < <(compgen -W "$_rir10_words" -- "${cur^^}") ;;
        RANGE) mapfile -t COMPREPLY < <(compgen -W "$_rir10_sections" -- "${cur^^}") ;;
        [a-z]*) mapfile -t COMPREPLY < <(compgen -W "${1//|/ }" -- "$cur") ;;
    esac
}

_rir10()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    # The program being typed answers --help; "~/" is not expanded yet.
    local program=${COMP_WORDS[0]}
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    command -v -- "$program" >/dev/null || program=rir10
    local commands
    commands=$(_rir10_commands "$program")

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$(cut -d' ' -f1 <<<"$commands")" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "$_rir10_words" -- "${cur^^}")
        fi
        return
    fi

    # The command's arguments: its options (with the names of their values)
    # and the others by place.
    local -a names=() places=() options=()
    while read -ra names; do
        [[ ${names[0]} == "${COMP_WORDS[1]}" ]] && break
        names=()
    done <<<"$commands"
    local name
    local -A value_of=()
    for name in "${names[@]:1}"; do
        if [[ $name == --* ]]; then
            options+=("${name%%=*}")
            [[ $name == *=* ]] && value_of[${name%%=*}]=${name#*=}
        else
            places+=("$name")
        fi
    done

    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $prev == --* && -n ${value_of[$prev]:-} ]]; then
        _rir10_argument "${value_of[$prev]}"
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
        return
    fi
    # The place of the word being completed among the arguments that are
    # neither options nor their values.
    local i n=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == --* ]]; then
            [[ -n ${value_of[${COMP_WORDS[i]}]:-} ]] && ((i++))
        else
            ((n++))
        fi
    done
    _rir10_argument "${places[n]:-}"
}

complete -F _rir10 rir10
