#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the demo drive.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
exec build/bin/quorral2
