#!/usr/bin/env bash
# The layers of rir10, bottom first. A folder's sources may include only its
# own headers and those of the folders before it, and its library may link
# only the libraries of those folders. The README's Layout list must name
# the same layers, top first, each with the folders it includes. Within the
# layers no two modules (a header and its source: src/ui/menus.h and
# menus.cpp are ui/menus) may include each other, directly or round a longer
# circle. Prints every include and link that points up (or to a folder not
# in the list), every circle and every difference from the README, and
# fails when there is one.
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

# Every #include "..." of the sources, as file:line:text.
sources=(src/*/*.cpp src/*/*.h sim/*.cpp sim/*.h)
includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${sources[@]}" 2>/dev/null || true)

# Includes of "folder/...", with folder one of the layers.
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
done <<<"$includes"

# Circles of modules. Module A includes module B when A.h or A.cpp includes
# B.h, as "folder/b.h" or, from the same folder, as "b.h"; headers that are
# no module's (generated ones) do not count. The awk finds the groups of
# modules that reach one another (Tarjan's strongly connected components)
# and prints each group with the includes of its shortest circle.
while IFS= read -r l; do
    complain "$l"
done < <({
    printf 'module %s\n' "${sources[@]}" | sort
    printf '%s\n' "$includes"
} | awk '
function module_of(path) { sub(/^src\//, "", path); sub(/\.(h|cpp)$/, "", path); return path }
$1 == "module" {
    m = module_of($2)
    if (!(m in known)) { known[m] = 1; order[++count] = m }
    next
}
{
    split($0, part, ":")
    from = module_of(part[1])
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
    if (header !~ /\//) { folder = from; sub(/\/[^\/]*$/, "", folder); header = folder "/" header }
    to = module_of(header)
    if (!(to in known) || to == from || (from, to) in via) next
    via[from, to] = part[1] ":" part[2] " includes " header
    out[from] = out[from] " " to
}
function visit(v,    n, i, next_of, w, members) {
    number[v] = low[v] = ++visited
    stack[++top] = v; stacked[v] = 1
    n = split(out[v], next_of, " ")
    for (i = 1; i <= n; i++) {
        w = next_of[i]
        if (!(w in number)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
        else if (stacked[w] && number[w] < low[v]) low[v] = number[w]
    }
    if (low[v] != number[v]) return
    members = ""; n = 0
    do { w = stack[top--]; stacked[w] = 0; group[w] = v; members = w " " members; n++ } while (w != v)
    if (n > 1) circle(v, members)
}
function circle(start, members,    queue, head, tail, from_of, u, n, i, next_of, w, last, k, step) {
    # Breadth first from start, inside its group, until an include leads back.
    split("", from_of)
    head = 1; tail = 0; queue[++tail] = start; last = ""
    while (head <= tail && last == "") {
        u = queue[head++]
        n = split(out[u], next_of, " ")
        for (i = 1; i <= n; i++) {
            w = next_of[i]
            if (group[w] != start) continue
            if (w == start) { last = u; break }
            if (!(w in from_of)) { from_of[w] = u; queue[++tail] = w }
        }
    }
    print "modules include each other in a circle: " substr(members, 1, length(members) - 1)
    k = 0; step[++k] = via[last, start]
    for (u = last; u != start; u = from_of[u]) step[++k] = via[from_of[u], u]
    for (i = k; i >= 1; i--) print "  " step[i]
}
END { for (i = 1; i <= count; i++) if (!(order[i] in number)) visit(order[i]) }
')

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
