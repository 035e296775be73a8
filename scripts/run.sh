#!/usr/bin/env bash
# Sets up and builds the programs (a Release build without sanitizers in build-run/), puts
# them into run/ beside a writable copy of the sample data folder run/data, and starts the
# main program on it: the plant's edition, which may enter tests, with the sample plant
# identity run/werk.dat. The repository's own data/ is never changed; run/ is not tracked.
#   ./scripts/run.sh              start (run/data is kept between starts)
#   ./scripts/run.sh --reset      start on a fresh copy of the sample data
#   ./scripts/run.sh --view-only  start the view-only reader (built in build-run-reader/) instead
set -euo pipefail
cd "$(dirname "$0")/.."

reset=0
edition=plant
while [ $# -gt 0 ]; do
  case "$1" in
    --reset) reset=1 ;;
    --view-only) edition=reader ;;
    *) break ;;
  esac
  shift
done

if [ "$edition" = plant ]; then
  build_dir="${QALO_RUN_BUILD_DIR:-build-run}"
  plant_flag=ON
  program=trelmo
else
  build_dir="${QALO_RUN_BUILD_DIR:-build-run-reader}"
  plant_flag=OFF
  program=trelmo-reader
fi
QALO_BUILD_DIR="$build_dir" ./scripts/setup.sh -DCMAKE_BUILD_TYPE=Release -DQALO_SANITIZE=OFF -DQALO_BUILD_TESTS=OFF \
  -DQALO_PLANT_EDITION="$plant_flag"
# A build folder made before by an older run.sh keeps its edition unless told again.
cmake -S . -B "$build_dir" -DQALO_PLANT_EDITION="$plant_flag" >/dev/null
cmake --build "$build_dir" --target trelmo >/dev/null

mkdir -p run
for file in "$build_dir"/bin/*; do
  name=$(basename "$file")
  [ "$name" = trelmo ] && name=$program
  if [ -d "$file" ]; then
    mkdir -p "run/$name" && cp -rf "$file"/. "run/$name"/
  else
    cp -f "$file" "run/$name"
  fi
done
if [ "$edition" = plant ] && [ ! -f run/werk.dat ]; then
  # The sample plant's identity: operator number and name, plant number and name (cp1252, CRLF).
  printf '12\r\nRheinkies Baustoffe GmbH\r\n3\r\nKieswerk Rheinau\r\n' > run/werk.dat
fi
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
exec "./run/$program" "$@"
