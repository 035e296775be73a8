#!/usr/bin/env bash
# Sets up and builds the programs (a Release build without sanitizers in build-run/), puts
# them into run/ beside a writable copy of the sample data folder run/data, and starts the
# main program on it. The repository's own data/ is never changed; run/ is not tracked.
#   ./scripts/run.sh            start (run/data is kept between starts)
#   ./scripts/run.sh --reset    start on a fresh copy of the sample data
set -euo pipefail
cd "$(dirname "$0")/.."

reset=0
if [ "${1:-}" = "--reset" ]; then
  reset=1
  shift
fi

build_dir="${QALO_RUN_BUILD_DIR:-build-run}"
QALO_BUILD_DIR="$build_dir" ./scripts/setup.sh -DCMAKE_BUILD_TYPE=Release -DQALO_SANITIZE=OFF -DQALO_BUILD_TESTS=OFF
cmake --build "$build_dir" --target trelmo >/dev/null

mkdir -p run
cp -f "$build_dir"/bin/* run/
if [ "$reset" = 1 ] || [ ! -f run/data/data.db ]; then
  rm -rf run/data
  cp -r data run/data
  echo "run/data: a fresh copy of the sample data"
fi

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop here: the window is served over VNC instead (connect a viewer to port 5900).
  export QT_QPA_PLATFORM="vnc:size=1600x1000:port=5900"
  echo "No display found: connect a VNC viewer to port 5900 of this machine."
fi
exec ./run/trelmo "$@"
