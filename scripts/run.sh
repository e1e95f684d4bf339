#!/usr/bin/env bash
# Installs what is missing, builds rir10 and starts it. With no arguments it
# starts the editor against the simulated receiver (rir10 --demo); any
# arguments are passed to rir10 instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIR10_TESTS=OFF >/dev/null
cmake --build build
if [ $# -eq 0 ]; then set -- --demo; fi
exec ./build/rir10 "$@"
