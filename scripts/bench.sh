#!/usr/bin/env bash
# Installs what is missing, builds (optimised), and runs every benchmark headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/build.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
exec build/bin/benchmarks "$@"
