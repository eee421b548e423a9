#!/usr/bin/env bash
# The Debian package's autopkgtests (debian/tests) on its built binary
# packages, leaving the machine as it was found. Each test of
# debian/tests/control runs against the packages unpacked into a folder of
# its own (VOKTA_INSTALLED_ROOT), which installs nothing. With
# VOKTA_AUTOPKGTEST_INSTALL=1, as root, with neither package installed and
# autopkgtest at hand, autopkgtest itself runs them with its null runner,
# which installs the packages and the tests' dependencies on this machine
# (apt and the packages' triggers cost more than the tests): one such run
# at a time on the machine, both packages purged afterwards, and apt
# waiting for a lock another installer holds.
#   check_autopkgtest.sh SOURCE DEBS
set -euo pipefail
source=$1 debs=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-autopkgtest.XXXXXX")
installed_here=
cleanup() {
  [[ -z $installed_here ]] || dpkg --purge vokta vokta-roster >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log" >&2; echo "check_autopkgtest.sh: could not purge the packages" >&2; }
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "check_autopkgtest.sh: $*" >&2
  exit 1
}

packages=("$debs"/vokta_*.deb "$debs"/vokta-roster_*.deb)
for deb in "${packages[@]}"; do [[ -f $deb ]] || fail "no package $deb: build them first"; done

# The unbuilt source tree the tests build from: the upstream tarball and
# debian/, as the source package holds them.
tarball=$("$source/tools/dev.sh" dist "$work")
tar -xJf "$tarball" -C "$work"
tree=$(echo "$work"/vokta-*/)
cp -r "$source/debian" "$tree/debian"

is_installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]; }

if [[ ${VOKTA_AUTOPKGTEST_INSTALL:-} == 1 && $(id -u) == 0 ]] && command -v autopkgtest >/dev/null && ! is_installed vokta && ! is_installed vokta-roster; then
  echo 'DPkg::Lock::Timeout "600";' >"$work/apt.conf"
  exec 9>/run/lock/vokta-autopkgtest.lock
  flock 9
  installed_here=1
  # Its log goes with the work folder: what it says of the failure is shown.
  APT_CONFIG="$work/apt.conf" autopkgtest --output-dir "$work/out" "${packages[@]}" "$tree" -- null || {
    tail -60 "$work/out/log" >&2
    fail "autopkgtest failed (the end of its log is above)"
  }
  echo "check_autopkgtest.sh: autopkgtest passed"
  exit 0
fi

stage="$work/installed"
for deb in "${packages[@]}"; do dpkg-deb -x "$deb" "$stage"; done
for test in $(sed -n 's/^Tests: *//p' "$tree/debian/tests/control"); do
  mkdir -p "$work/tmp-$test"
  (cd "$tree" && AUTOPKGTEST_TMP="$work/tmp-$test" VOKTA_INSTALLED_ROOT="$stage" "debian/tests/$test") ||
    fail "debian/tests/$test failed against the unpacked packages"
  echo "check_autopkgtest.sh: $test passed against the unpacked packages"
done
