#!/usr/bin/env bash
# Builds the benchmarks in a Release folder of their own and runs them:
#   scripts/bench.sh                 all of them
#   scripts/bench.sh <name> [args]   one: record_store, startup, text_codec, report, mix or statistics
# (QALO_BENCH_DIR: build folder, default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QALO_BENCH_DIR:-build-bench}"
all=(text_codec record_store startup report mix statistics)
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQALO_BUILD_BENCH=ON -DQALO_BUILD_TESTS=OFF >/dev/null
fi
if [ $# -gt 0 ]; then
  name="$1"
  shift
  cmake --build "$build_dir" --target "$name" -j "${QALO_JOBS:-$(nproc)}" >/dev/null
  exec "$build_dir/bench/$name" "$@"
fi
cmake --build "$build_dir" --target "${all[@]}" -j "${QALO_JOBS:-$(nproc)}" >/dev/null
for name in "${all[@]}"; do
  echo "== $name"
  "$build_dir/bench/$name"
done
