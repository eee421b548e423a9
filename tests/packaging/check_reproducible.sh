#!/usr/bin/env bash
# Builds one commit (HEAD unless named) twice, from two copies of its tree in
# folders of different names and depths, one build folder inside its tree and
# one beside it, and compares with cmp the Debian packages of the two and
# the Windows build's installer, zip and programs.
#   tests/packaging/check_reproducible.sh [COMMIT]
set -euo pipefail
root=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
commit=${1:-HEAD}
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build_once SOURCE BUILD LOG: the packages end up in BUILD, the Windows
# ones in BUILD-windows.
build_once() {
  local source=$1 build=$2 log=$3
  mkdir -p "$source"
  git -C "$root" archive "$commit" | tar -x -C "$source"
  {
    cmake -S "$source" -B "$build" -DVOKTA_BUILD_TESTS=OFF
    cmake --build "$build" -j4
    (cd "$build" && cpack -G DEB)
    cmake -S "$source" -B "$build-windows" --toolchain "$source/cmake/MingwI686.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DVOKTA_BUILD_TESTS=OFF
    cmake --build "$build-windows" -j4
    (cd "$build-windows" && cpack -G "NSIS;ZIP")
  } >"$log" 2>&1 || {
    cat "$log" >&2
    echo "check_reproducible.sh: the build in $build failed" >&2
    return 1
  }
}

first_source="$work/a/vokta" first_build="$work/a/vokta/build"
second_source="$work/second/tree/of/vokta-src" second_build="$work/second/out-of-tree"
build_once "$first_source" "$first_build" "$work/first.log" &
first=$!
build_once "$second_source" "$second_build" "$work/second.log" &
second=$!
wait "$first"
wait "$second"

status=0
count=0
for made in "$first_build"/*.deb "$first_build-windows"/*-setup.exe "$first_build-windows"/*.zip \
            "$first_build-windows"/shell/vokta.exe "$first_build-windows"/cli/vokta-roster.exe; do
  [[ -e $made ]] || continue
  name=${made#"$first_build"}
  count=$((count + 1))
  if cmp "$made" "$second_build$name"; then
    echo "identical: $(basename "$made") ($(sha256sum <"$made" | cut -c1-16))"
  else
    status=1
  fi
done
[[ $count -gt 0 ]] || { echo "check_reproducible.sh: no packages were made" >&2; exit 1; }
exit $status
