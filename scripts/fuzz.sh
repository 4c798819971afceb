#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, default 60) from its committed corpus. New inputs go to a scratch folder, so
# the committed corpus stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORRAL2_FUZZ=ON -DQUORRAL2_BUILD_TESTS=OFF -DQUORRAL2_BUILD_BENCHMARKS=OFF
targets=(item_reader station_file kiosk_file bitmap)
cmake --build "$build_dir" --target "${targets[@]/#/fuzz_}"
for t in "${targets[@]}"; do
    scratch=$(mktemp -d)
    echo "fuzzing $t for ${seconds}s"
    "$build_dir/bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$build_dir/$t-" \
        "$scratch" "tests/fuzz/corpus/$t"
    rm -rf "$scratch"
done
