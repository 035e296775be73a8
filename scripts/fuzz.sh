#!/usr/bin/env bash
# Runs one fuzz target with libFuzzer: scripts/fuzz.sh <name> [seconds]
# (names: the files tests/fuzz/<Name>Fuzz.cpp). New interesting inputs land in build-fuzz/corpus;
# copy the ones worth keeping to tests/data/fuzz/<name>/, where the test run replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
name="$1"
seconds="${2:-60}"
target=""
for f in tests/fuzz/*Fuzz.cpp; do
  t="$(basename "$f" Fuzz.cpp)"
  if [ "${t,,}" = "${name,,}" ]; then target="$t"; fi
done
[ -n "$target" ] || { echo "no fuzz target '$name' in tests/fuzz" >&2; exit 2; }
build_dir=build-fuzz
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQALO_FUZZ=ON -DQALO_BUILD_TESTS=OFF >/dev/null
fi
# grep reads the whole list: "grep -q" would stop early, and the pipe fails under pipefail.
if ! cmake --build "$build_dir" --target help | grep "^fuzz_${target}Fuzz:" >/dev/null; then
  echo "the fuzz targets were left out of $build_dir: clang finds no libFuzzer runtime" \
    "(Debian: libclang-rt-<clang version>-dev, which scripts/setup.sh installs)" >&2
  exit 2
fi
cmake --build "$build_dir" --target "fuzz_${target}Fuzz"
# The folders are named in lower case, whichever way the name was written.
corpus="$build_dir/corpus/${target,,}"
mkdir -p "$corpus"
kept="tests/data/fuzz/${target,,}"
mkdir -p "$kept"
"$build_dir/tests/fuzz/fuzz_${target}Fuzz" -max_total_time="$seconds" -timeout=10 "$corpus" "$kept"
