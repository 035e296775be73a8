#!/usr/bin/env bash
# All set-up, build and the whole test run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# The layout is checked before the tests: it takes seconds and names every file that left it.
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>/dev/null; then
  echo "files differ from .clang-format (clang-format -i on them, or: git ls-files '*.cpp' '*.h' | xargs clang-format -i):" >&2
  # Only the diagnostics' "path:line:col:" heads: the quoted source lines beneath them hold colons too.
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^: ]+\.(cpp|h):[0-9]+:' | cut -d: -f1 \
    | sort -u >&2
  exit 1
fi
build_dir="${QALO_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
# The leak check's own thread crashes on the bogus dynamic-TLS ranges that GCC 12's sanitizer
# runtime records for some Qt processes ("Tracer caught signal 11"); leaks are still found
# without tracking them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "${QALO_JOBS:-$(nproc)}" "$@"
