#!/usr/bin/env bash
# Installs what the build needs (Debian, as root, only what is missing),
# then configures and builds the test build in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libpugixml-dev fonts-liberation2 clang libclang-rt-14-dev
          locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages and not root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null || true
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

build_dir="${QALO_BUILD_DIR:-build}"
jobs="${QALO_JOBS:-$(nproc)}"
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQALO_SANITIZE=ON "$@" >/dev/null
fi
cmake --build "$build_dir" -j "$jobs"
