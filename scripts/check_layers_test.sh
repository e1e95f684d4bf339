#!/usr/bin/env bash
# check_layers.sh on copies of the tree: the tree as it is passes; an upward
# include, an upward link, a folder outside the layer order, modules that
# include each other round a circle and a README Layout list that differs
# from the code are refused with a message naming them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fresh() {
    rm -rf "$tmp/t"
    mkdir -p "$tmp/t"
    cp -r "$root/src" "$root/sim" "$root/CMakeLists.txt" "$root/README.md" "$tmp/t/"
}

refused() {   # what, expected message
    local out
    if out=$(bash "$here/check_layers.sh" "$tmp/t" 2>&1); then
        echo "FAIL: $1 passed the check"
        exit 1
    fi
    if ! grep -qF -- "$2" <<<"$out"; then
        echo "FAIL: $1: expected '$2', got: $out"
        exit 1
    fi
}

fresh
bash "$here/check_layers.sh" "$tmp/t"

fresh
printf '#include "ui/menus.h"\n' >>"$tmp/t/src/base/ascii.h"
refused "an upward include" "src/base/ascii.h:"
refused "an upward include" "base includes ui/, a layer above it"

fresh
sed -i -E 's/^(rir10_subsystem\(report +src\/report +)/\1rir10_editors /' "$tmp/t/CMakeLists.txt"
refused "an upward link" "rir10_report links rir10_editors, a layer above it"

fresh
mkdir "$tmp/t/src/extra"
refused "an unknown folder" "src/extra/ is not in the layer order"
# Three modules in a circle, through a header of the same folder, another's
# source and a folder/ include.
fresh
printf '#pragma once\n#include "ring_b.h"\n' >"$tmp/t/src/base/ring_a.h"
printf '#pragma once\n' >"$tmp/t/src/base/ring_b.h"
printf '#include "base/ring_b.h"\n#include "base/ring_c.h"\n' >"$tmp/t/src/base/ring_b.cpp"
printf '#pragma once\n#include "ring_a.h"\n' >"$tmp/t/src/base/ring_c.h"
refused "a circle of modules" "modules include each other in a circle: base/ring_a base/ring_b base/ring_c"
refused "a circle of modules" "src/base/ring_b.cpp:2 includes base/ring_c.h"

fresh
sed -i -E 's/^( +uses) ui clone report listops/\1 ui clone report/' "$tmp/t/README.md"
refused "a README that forgets a use" "README.md: editors uses "

fresh
sed -i -E '/^    sim /{N;d}' "$tmp/t/README.md"
refused "a README without a layer" "README.md: Layout lists (bottom first) base platform image serial winlib clone"
echo "check_layers_test: ok"
