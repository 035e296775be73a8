#!/usr/bin/env bash
# Writes the sample data folder data/ anew with the programs' own writers (tools/MakeSampleData.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${QALO_BUILD_DIR:-build}"
./scripts/setup.sh >/dev/null
cmake --build "$build_dir" --target qalo_make_sample_data >/dev/null
rm -rf data
"$build_dir/tools/qalo_make_sample_data" data
