#!/usr/bin/env bash
# All set-up, build and the whole test run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build_dir="${QALO_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "${QALO_JOBS:-$(nproc)}" "$@"
