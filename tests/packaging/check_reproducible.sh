#!/usr/bin/env bash
# Builds the packages of one commit (HEAD unless named) twice, from two
# copies of its tree in folders of different names and depths, and compares
# with cmp the upstream tarballs of the two (tools/dev.sh dist), the binary
# Debian packages (dpkg-buildpackage over each tarball with debian/) and the
# Windows build's installer, zip and programs (a release build beside each
# tree, packaged with cpack).
#   tests/packaging/check_reproducible.sh [COMMIT]
set -euo pipefail
root=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
commit=${1:-HEAD}
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build_once SOURCE LOG: the upstream tarball and the Debian packages end
# up in SOURCE's parent folder, the Windows ones in SOURCE-windows.
build_once() {
  local source=$1 log=$2 parent tarball
  parent=$(dirname "$source")
  mkdir -p "$parent"
  # A clone: dist takes the files git tracks.
  git clone -q --no-checkout "$root" "$source" && git -C "$source" checkout -q "$(git -C "$root" rev-parse "$commit")"
  {
    tarball=$("$source/tools/dev.sh" dist "$parent/upstream") &&
    tar -xJf "$tarball" -C "$parent/upstream" &&
    cp -r "$source/debian" "$parent"/upstream/vokta-*/ &&
    (cd "$parent"/upstream/vokta-*/ && DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc)
    cmake -S "$source" -B "$source-windows" --toolchain "$source/cmake/MingwI686.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVOKTA_BUILD_TESTS=OFF
    cmake --build "$source-windows" -j4
    (cd "$source-windows" && cpack -G "NSIS;ZIP")
  } >"$log" 2>&1 || {
    cat "$log" >&2
    echo "check_reproducible.sh: the build in $source failed" >&2
    return 1
  }
}

first="$work/a/vokta" second="$work/second/tree/of/vokta-src"
build_once "$first" "$work/first.log" &
first_job=$!
build_once "$second" "$work/second.log" &
second_job=$!
wait "$first_job"
wait "$second_job"

# compare FILE OTHER: one line for an identical pair, cmp's for another.
status=0
count=0
compare() {
  count=$((count + 1))
  if cmp "$1" "$2"; then
    echo "identical: $(basename "$1") ($(sha256sum <"$1" | cut -c1-16))"
  else
    status=1
  fi
}
for made in "$(dirname "$first")"/upstream/*.orig.tar.xz "$(dirname "$first")"/upstream/*.deb; do
  [[ -e $made ]] && compare "$made" "$(dirname "$second")/upstream/$(basename "$made")"
done
for made in "$first-windows"/*-setup.exe "$first-windows"/*.zip "$first-windows"/shell/vokta.exe \
            "$first-windows"/cli/vokta-roster.exe; do
  [[ -e $made ]] && compare "$made" "$second-windows${made#"$first-windows"}"
done
[[ $count -gt 0 ]] || { echo "check_reproducible.sh: no packages were made" >&2; exit 1; }
exit $status
