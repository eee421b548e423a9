#!/usr/bin/env bash
# Developer entry point: installs what is missing, builds, runs, tests.
#   tools/dev.sh deps    install the missing Debian packages
#   tools/dev.sh build   deps, then configure and build into ./build
#   tools/dev.sh run     build, then start the editor beside a fresh sample roster
#   tools/dev.sh test    build and run every test with ctest: the Linux build's and the
#                        Windows build's side by side
#   tools/dev.sh windows       deps, then cross-build the Windows programs into ./build-windows
#   tools/dev.sh windows-test  windows, then run their tests under Wine with ctest
#   tools/dev.sh windows-package  windows, then make its installer and zip in ./build-windows
#   tools/dev.sh dist [FOLDER]  the tree's upstream tarball vokta_VERSION.orig.tar.xz in ./build (or FOLDER)
#   tools/dev.sh configure DIR [CMAKE-ARGUMENT...]  configure a build folder as the others are
set -euo pipefail

# Every Debian package the build, the tests, the real-window tests, the
# safety gates (tools/safety-gates.sh), the benchmarks (tools/bench.sh), the
# package checks (tests/packaging/), the Windows build, its Wine runs and its
# installer need; the screen-reader test's AT-SPI bus and pyatspi; uim-xim
# and uim-anthy, an input method server with which a real-window test types
# Japanese into the find box.
# wine32 is an i386 package.
PACKAGES=(
  build-essential cmake ninja-build g++ pkg-config
  libfltk1.3-dev libxft-dev libcli11-dev
  libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev at-spi2-core dbus python3-pyatspi orca
  libgtest-dev googletest libbenchmark-dev
  fonts-ipafont-gothic fonts-droid-fallback
  x11-xserver-utils libfontconfig-dev libxtst-dev
  xvfb xdotool x11-utils imagemagick xauth openbox
  desktop-file-utils appstream lintian debhelper dpkg-dev autopkgtest
  xdg-utils libfile-mimeinfo-perl shared-mime-info libglib2.0-bin
  clang libclang-rt-14-dev
  strace valgrind jq
  libreoffice-calc-nogui
  g++-mingw-w64-i686-posix mingw-w64-tools
  wine wine32 locales nsis
  gettext
  uim-xim uim-anthy
)
# Under Wine a Japanese locale gives the ANSI code page 932 of the game's
# players; the encoding tests run once with it. The English locale gives
# Wine an English user's interface language, for the tests of the English
# texts.
LOCALES=("ja_JP.UTF-8" "en_US.UTF-8")

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
BUILD_WINDOWS="$ROOT/build-windows"
SAMPLE="$BUILD/sample"

die() {
  echo "dev.sh: $*" >&2
  exit 1
}

# The arguments after the first, with the first between them.
join_by() {
  local separator=$1 joined=$2 item
  shift 2
  for item in "$@"; do joined+="$separator$item"; done
  echo "$joined"
}

is_installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

# Sets SUDO to the prefix that runs a command as root, or dies saying what
# root has to do ($1).
need_root() {
  SUDO=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || die "not root and sudo is missing; as root, $1"
    SUDO=(sudo)
  fi
}

has_i386() {
  [[ $(dpkg --print-architecture) == i386 ]] || dpkg --print-foreign-architectures | grep -qx i386
}

install_packages() {
  local missing=() package
  for package in "${PACKAGES[@]}"; do
    is_installed "$package" || missing+=("$package")
  done
  if [[ ${#missing[@]} -eq 0 ]]; then
    return 0
  fi
  need_root "install: ${missing[*]}"
  echo "dev.sh: installing ${missing[*]}"
  if ! has_i386; then
    "${SUDO[@]}" dpkg --add-architecture i386
  fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" </dev/null
}

has_locale() {
  locale -a | grep -qix "${1%%.*}\.utf-\?8"
}

generate_locales() {
  local missing=() wanted
  for wanted in "${LOCALES[@]}"; do
    has_locale "$wanted" || missing+=("$wanted")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  need_root "add \"${missing[*]}\" (each with \" UTF-8\") to /etc/locale.gen and run locale-gen"
  echo "dev.sh: generating the locales ${missing[*]}"
  for wanted in "${missing[@]}"; do
    "${SUDO[@]}" sed -i "s/^# *\($wanted UTF-8\)\$/\1/" /etc/locale.gen
    if ! grep -qx "$wanted UTF-8" /etc/locale.gen; then
      echo "$wanted UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${SUDO[@]}" locale-gen
}

# SKIP_DEPS=1: already done by the command that runs this one.
deps() {
  [[ ${SKIP_DEPS:-} == 1 ]] && return 0
  install_packages
  generate_locales
}

# A new build folder is made for Ninja, whose build with nothing changed runs
# no command and whose one-file rebuild starts at once; a folder configured
# before keeps the generator it has. Further arguments go to cmake.
configure() {
  local folder=$1 generator=()
  shift
  [[ -e $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S "$ROOT" -B "$folder" "${generator[@]}" "$@"
}

# A release build, as the packages are made (optimised for size, hardened):
# the tests run what ships, and it builds in a quarter less time than with
# debug information. For a debugger, configure a folder of your own with
# -DCMAKE_BUILD_TYPE=Debug.
build() {
  deps
  configure "$BUILD" -DCMAKE_BUILD_TYPE=Release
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
  # The build's own catalogues: the installed ones may not be there, and an
  # English locale would otherwise show the Japanese texts.
  VOKTA_LOCALEDIR="$BUILD/locale" exec "$editor"
}

linux_test() {
  build
  ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"
}

# Every test: the Linux build's and the Windows build's (under Wine) built
# and run side by side, each into a log of its own that is shown whole as
# it ends; the suites that failed are named last, with their failed tests.
run_tests() {
  deps
  mkdir -p "$BUILD" "$BUILD_WINDOWS"
  echo "dev.sh: the Linux and Windows suites run side by side; each one's output follows as it ends"
  local failed=()
  SKIP_DEPS=1 linux_test >"$BUILD/dev-test.log" 2>&1 &
  local linux=$!
  SKIP_DEPS=1 windows_test >"$BUILD_WINDOWS/dev-test.log" 2>&1 &
  local windows=$!
  suite_ended "$linux" Linux "$BUILD" || failed+=("the Linux suite")
  suite_ended "$windows" Windows "$BUILD_WINDOWS" || failed+=("the Windows suite")
  [[ ${#failed[@]} -eq 0 ]] || die "failed: $(join_by ", " "${failed[@]}") (logs: dev-test.log in each build folder)"
}

# Waits for suite (pid $1, named $2, built in $3), shows its log, and names
# its failed tests; fails when the suite did.
suite_ended() {
  local status=0
  wait "$1" || status=$?
  cat "$3/dev-test.log"
  [[ $status -eq 0 ]] && return 0
  echo "dev.sh: the $2 suite failed (exit status $status)" >&2
  if [[ -s $3/Testing/Temporary/LastTestsFailed.log ]]; then
    sed 's/^/dev.sh:   failed: /' "$3/Testing/Temporary/LastTestsFailed.log" >&2
  fi
  return 1
}

# The toolchain is named on the first configure only: CMake keeps it in the
# cache, and warns of an unused variable when it is given again. The
# programs are release builds, optimised for size and stripped, as the
# installer ships them.
windows() {
  deps
  local toolchain=()
  [[ -e $BUILD_WINDOWS/CMakeCache.txt ]] || toolchain=(--toolchain "$ROOT/cmake/MingwI686.cmake")
  configure "$BUILD_WINDOWS" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$BUILD_WINDOWS" -j"$(nproc)"
}

windows_test() {
  windows
  "$ROOT/tools/wine-run.sh" "$BUILD_WINDOWS/wine" --session \
    ctest --test-dir "$BUILD_WINDOWS" --output-on-failure -j"$(nproc)"
}

windows_package() {
  windows
  (cd "$BUILD_WINDOWS" && cpack)
}

# The upstream tarball of the files git tracks or would track, as they are
# now, in a folder vokta-VERSION: byte for byte the same from the same
# files, whoever made it when (names sorted, the changelog's time, no
# owners, modes without the umask's say). The Debian packaging (debian/) is
# no part of it: dpkg-buildpackage takes the tarball as the upstream source
# and debian/ as Debian's own.
dist() {
  local out=${1:-$BUILD} changelog="$ROOT/debian/changelog" version epoch folder tarball
  version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
  version=${version%-*}
  epoch=$(dpkg-parsechangelog -l "$changelog" -STimestamp)
  folder="vokta-$version"
  mkdir -p "$out"
  tarball="$(cd "$out" && pwd)/vokta_$version.orig.tar.xz"
  git -C "$ROOT" ls-files -z --cached --others --exclude-standard -- . ':!debian' |
    (cd "$ROOT" && tar --null -T - --ignore-failed-read --sort=name --format=gnu --mtime="@$epoch" \
      --owner=0 --group=0 --numeric-owner --mode=u+rw,go-w,go+rX --transform="s|^|$folder/|" -cf -) |
    xz -9 -T1 >"$tarball.part"
  mv "$tarball.part" "$tarball"
  echo "$tarball"
}

case "${1:-}" in
  deps) deps ;;
  build) build ;;
  run) run ;;
  test) run_tests ;;
  windows) windows ;;
  windows-test) windows_test ;;
  windows-package) windows_package ;;
  dist) dist "${2:-}" ;;
  configure)
    [[ $# -ge 2 ]] || die "usage: tools/dev.sh configure DIR [CMAKE-ARGUMENT...]"
    shift
    configure "$@"
    ;;
  *) die "usage: tools/dev.sh deps|build|run|test|windows|windows-test|windows-package|dist|configure" ;;
esac
