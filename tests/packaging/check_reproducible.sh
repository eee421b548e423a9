#!/usr/bin/env bash
# Builds the Debian packages of one commit (HEAD unless named) twice with
# dpkg-buildpackage, from two copies of its tree in folders of different
# names and depths, and compares the binary packages of the two with cmp.
#   tests/packaging/check_reproducible.sh [COMMIT]
set -euo pipefail
root=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
commit=${1:-HEAD}
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# build_once SOURCE LOG: the packages end up in SOURCE's parent folder.
build_once() {
  local source=$1 log=$2
  mkdir -p "$source"
  git -C "$root" archive "$commit" | tar -x -C "$source"
  (cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=4" dpkg-buildpackage -us -uc) >"$log" 2>&1 || {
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

status=0
count=0
for deb in "$(dirname "$first")"/*.deb; do
  name=$(basename "$deb")
  count=$((count + 1))
  if cmp "$deb" "$(dirname "$second")/$name"; then
    echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16))"
  else
    status=1
  fi
done
[[ $count -gt 0 ]] || { echo "check_reproducible.sh: no packages were made" >&2; exit 1; }
exit $status
