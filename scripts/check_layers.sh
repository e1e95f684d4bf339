#!/usr/bin/env bash
# The layers of rir10, bottom first. A folder's sources may include only its
# own headers and those of the folders before it, and its library may link
# only the libraries of those folders. The README's Layout list must name
# the same layers, top first, each with the folders it includes. Prints
# every include and link that points up (or to a folder not in the list)
# and every difference from the README, and fails when there is one.
#
#   scripts/check_layers.sh [SOURCE_ROOT]        (default: the checkout)
set -euo pipefail

LAYERS=(base platform image serial winlib sim clone report listops ui editors app)

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

declare -A rank
for i in "${!LAYERS[@]}"; do
    rank[${LAYERS[$i]}]=$i
done

folder_of() {   # src/ui/x.cpp -> ui, sim/x.cpp -> sim, into $folder
    local p=${1#src/}
    folder=${p%%/*}
}

bad=0
complain() {
    echo "check_layers: $*" >&2
    bad=1
}

for dir in src/*/ sim/; do
    folder_of "$dir"
    [[ -n ${rank[$folder]+x} ]] || complain "$dir is not in the layer order (scripts/check_layers.sh)"
done

# Includes: #include "folder/..." with folder one of the layers.
declare -A uses
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)/'
while IFS=: read -r file line text; do
    folder_of "$file"
    from=$folder
    [[ $text =~ $include_re ]] || continue
    to=${BASH_REMATCH[1]}
    [[ $to == "$from" ]] && continue
    [[ -n ${rank[$from]+x} ]] || continue
    [[ $to == base ]] || uses[$from]+=" $to"
    if [[ -z ${rank[$to]+x} ]]; then
        complain "$file:$line: $from includes $to/, which is not a layer"
    elif (( rank[$to] > rank[$from] )); then
        complain "$file:$line: $from includes $to/, a layer above it"
    fi
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' src/*/*.cpp src/*/*.h sim/*.cpp sim/*.h 2>/dev/null || true)

# Library links: rir10_subsystem(NAME DIR LINKS...).
while read -r name links; do
    for lib in $links; do
        [[ $lib == rir10_* ]] || continue
        to=${lib#rir10_}
        if [[ -z ${rank[$name]+x} || -z ${rank[$to]+x} ]]; then
            complain "CMakeLists.txt: rir10_$name links $lib, which is not a layer"
        elif (( rank[$to] >= rank[$name] )); then
            complain "CMakeLists.txt: rir10_$name links $lib, a layer above it"
        fi
    done
done < <(sed -nE 's/^[[:space:]]*rir10_subsystem\(([a-z]+)[[:space:]]+[^[:space:])]+[[:space:]]*([^)]*)\).*/\1 \2/p' CMakeLists.txt)

# README.md: "    layer   what it holds" lines, top first, each followed by
# "              uses a b c" (or "uses nothing").
declare -A readme_uses
listed=()
section=0
while IFS= read -r l; do
    if [[ $l == "## Layout" ]]; then
        section=1
        continue
    fi
    (( section )) || continue
    [[ $l == "## "* ]] && break
    if [[ $l =~ ^\ {4}([a-z]+)\ {2,} ]]; then
        current=${BASH_REMATCH[1]}
        listed=("$current" "${listed[@]}")
    elif [[ $l =~ ^\ +uses\ (.*)$ ]]; then
        readme_uses[$current]=${BASH_REMATCH[1]}
    fi
done < README.md
[[ "${listed[*]}" == "${LAYERS[*]}" ]] ||
    complain "README.md: Layout lists (bottom first) ${listed[*]:-nothing}, the order is ${LAYERS[*]}"

words_sorted() {
    local w out=()
    for w in $1; do
        [[ $w == nothing ]] || out+=("$w")
    done
    (( ${#out[@]} )) && printf '%s\n' "${out[@]}" | sort -u | paste -sd ' ' -
    return 0
}
for layer in "${LAYERS[@]}"; do
    actual=$(words_sorted "${uses[$layer]:-}")
    said=$(words_sorted "${readme_uses[$layer]:-}")
    [[ $actual == "$said" ]] ||
        complain "README.md: $layer uses ${actual:-nothing}, the Layout list says ${said:-nothing}"
done

exit $bad
