#!/usr/bin/env bash
# Installs what the build needs (Debian, as root, only what is missing),
# then configures and builds the test build in ./build.
# Each step prints one line; what a step writes is shown only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."

log=$(mktemp "${TMPDIR:-/tmp}/qalo-setup.XXXXXX")
trap 'rm -f "$log"' EXIT
step() {
  local what=$1
  shift
  printf '%s ... ' "$what"
  if "$@" >"$log" 2>&1; then
    echo done
  else
    local rc=$?
    echo failed
    cat "$log" >&2
    exit "$rc"
  fi
}

# The README names each of these and what it is for.
packages=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n libpugixml-dev fonts-liberation2 clang
          locales poppler-utils libx11-dev xvfb clang-format)
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages and not root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  install_missing() {
    apt-get update -qq || true
    apt-get install -y -qq "${missing[@]}"
  }
  step "installing ${#missing[@]} packages (${missing[*]})" install_missing
fi

# The fuzz targets alone need clang's compiler runtime, packaged per clang version: the one of
# the installed clang, when the release has it. Without it the build leaves them out.
clang_major=$(clang -dumpversion 2>/dev/null | cut -d. -f1 || true)
runtime="libclang-rt-${clang_major}-dev"
if [ -n "$clang_major" ] && ! installed "$runtime"; then
  if [ "$(id -u)" -eq 0 ] && apt-cache show "$runtime" >/dev/null 2>&1; then
    step "installing $runtime (clang's runtime for the fuzz targets)" apt-get install -y -qq "$runtime"
  else
    echo "no $runtime installed: the fuzz targets (scripts/fuzz.sh) are left out"
  fi
fi

build_dir="${QALO_BUILD_DIR:-build}"
# Compiler-cache entries keyed by paths relative to the checkout, so a fresh clone reuses them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}" CCACHE_NOHASHDIR=1
jobs="${QALO_JOBS:-$(nproc)}"
if [ ! -f "$build_dir/build.ninja" ]; then
  step "configuring $build_dir/" cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQALO_SANITIZE=ON "$@"
fi
step "building $build_dir/ ($jobs jobs; the first build takes several minutes)" cmake --build "$build_dir" -j "$jobs"
