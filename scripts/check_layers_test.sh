#!/usr/bin/env bash
# check_layers.sh on copies of the tree: the tree as it is passes; an upward
# include, an upward link and a folder outside the layer order are refused
# with a message naming them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fresh() {
    rm -rf "$tmp/t"
    mkdir -p "$tmp/t"
    cp -r "$root/src" "$root/sim" "$root/CMakeLists.txt" "$tmp/t/"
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
echo "check_layers_test: ok"
