#!/usr/bin/env bash
# Builds the soak test with AddressSanitizer and UndefinedBehaviorSanitizer into build-soak/
# (optimised, so that an hour of passes stays within minutes) and runs its legs side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${SOAK_BUILD_DIR:-build-soak}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORRAL2_SANITIZE=ON \
    -DQUORRAL2_SOAK=ON -DQUORRAL2_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target soak
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
pids=()
for leg in AcrossMidnight AcrossThreeOClock; do
    "$build_dir/bin/soak" --gtest_filter="*/Soak.*/$leg" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
