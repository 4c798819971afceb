#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with (Debian 12).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libsdl2-mixer-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-ipafont-gothic fonts-dseg "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
