#!/usr/bin/env bash
# Builds the benchmarks in a Release folder of their own and runs them:
#   scripts/bench.sh            (QALO_BENCH_DIR: build folder, default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QALO_BENCH_DIR:-build-bench}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQALO_BUILD_BENCH=ON -DQALO_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build_dir" --target record_store -j "${QALO_JOBS:-$(nproc)}"
"$build_dir/bench/record_store" "$@"
