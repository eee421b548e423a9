#!/usr/bin/env bash
# Builds the packages of one commit (HEAD unless named) twice, from two
# copies of its tree in folders of different names and depths, and compares
# with cmp the binary Debian packages of the two (made with
# dpkg-buildpackage) and the Windows build's installer, zip and programs
# (a release build beside each tree, packaged with cpack).
#   tests/packaging/check_reproducible.sh [COMMIT]
set -euo pipefail
root=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
commit=${1:-HEAD}
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build_once SOURCE LOG: the Debian packages end up in SOURCE's parent
# folder, the Windows ones in SOURCE-windows.
build_once() {
  local source=$1 log=$2
  mkdir -p "$source"
  git -C "$root" archive "$commit" | tar -x -C "$source"
  {
    (cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc)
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
for deb in "$(dirname "$first")"/*.deb; do
  [[ -e $deb ]] && compare "$deb" "$(dirname "$second")/$(basename "$deb")"
done
for made in "$first-windows"/*-setup.exe "$first-windows"/*.zip "$first-windows"/shell/vokta.exe \
            "$first-windows"/cli/vokta-roster.exe; do
  [[ -e $made ]] && compare "$made" "$second-windows${made#"$first-windows"}"
done
[[ $count -gt 0 ]] || { echo "check_reproducible.sh: no packages were made" >&2; exit 1; }
exit $status
