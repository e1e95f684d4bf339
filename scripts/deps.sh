#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the program and its
# package (groff for the manual pages, dpkg-dev and file for cpack, lintian
# to check it) need,
# only those that are missing: the JSON library reads the frequency manager
# lists, and the printed channel list is checked in a real browser
# (chromium, poppler-utils for its PDF, the font the page names). Run as root (or through sudo).
set -euo pipefail
pkgs=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev googletest tmux ncurses-term groff-base dpkg-dev file
      nlohmann-json3-dev chromium poppler-utils fonts-dejavu-core lintian)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
