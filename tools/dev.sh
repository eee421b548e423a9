#!/usr/bin/env bash
# Developer entry point: installs what is missing, builds, runs, tests.
#   tools/dev.sh deps    install the missing Debian packages
#   tools/dev.sh build   deps, then configure and build into ./build
#   tools/dev.sh run     build, then start the editor beside a fresh sample roster
#   tools/dev.sh test    build, then run every test with ctest
set -euo pipefail

# Every Debian package the build, the tests, the real-window tests, the
# safety gates (tools/safety-gates.sh), the benchmarks (tools/bench.sh) and
# the package checks (tests/packaging/) need.
PACKAGES=(
  build-essential cmake g++ pkg-config
  libfltk1.3-dev libcli11-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xdotool x11-utils imagemagick xauth openbox
  desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
  strace valgrind
)

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
SAMPLE="$BUILD/sample"

die() {
  echo "dev.sh: $*" >&2
  exit 1
}

is_installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

deps() {
  local missing=() package
  for package in "${PACKAGES[@]}"; do
    is_installed "$package" || missing+=("$package")
  done
  if [[ ${#missing[@]} -eq 0 ]]; then
    return 0
  fi
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || die "not root and sudo is missing; as root, install: ${missing[*]}"
    sudo=(sudo)
  fi
  echo "dev.sh: installing ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" </dev/null
}

build() {
  deps
  cmake -S "$ROOT" -B "$BUILD"
  cmake --build "$BUILD" -j"$(nproc)"
}

run() {
  [[ -n ${DISPLAY:-} ]] || die "no X display: DISPLAY is not set, so the editor cannot open its window"
  build
  local editor="$BUILD/shell/vokta"
  [[ -x $editor ]] || die "$editor has not been built yet (the editor's window code may not exist yet)"
  rm -rf "$SAMPLE"
  mkdir -p "$SAMPLE"
  "$BUILD/tools/make_sample_roster" "$SAMPLE/busyo.bin"
  echo "dev.sh: sample roster at $SAMPLE/busyo.bin"
  cd "$SAMPLE"
  exec "$editor"
}

run_tests() {
  build
  ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
}

case "${1:-}" in
  deps) deps ;;
  build) build ;;
  run) run ;;
  test) run_tests ;;
  *) die "usage: tools/dev.sh deps|build|run|test" ;;
esac
