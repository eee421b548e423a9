#!/usr/bin/env bash
# Makes the Debian packages (vokta-roster, and vokta unless the build has
# no window) of the build in BUILD with cpack and checks them:
# lintian finds no error and no warning (it prints the notes it still has),
# vokta-roster needs no display library and no font, and no packaged file
# names the source tree, the build folder or /usr/local.
#   check_packages.sh BUILD SOURCE LINTIAN
set -euo pipefail
build=$1 source=$2 lintian=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_packages.sh: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
shopt -s nullglob
packages=("$work"/*.deb)
roster=("$work"/vokta-roster_*.deb)
[[ ${#roster[@]} == 1 ]] || fail "cpack made no vokta-roster package"

if ! tags=$("$lintian" --fail-on error,warning -EvIL +pedantic "${packages[@]}" 2>&1); then
  echo "$tags"
  fail "lintian finds errors or warnings"
fi
grep -v '^N:' <<<"$tags" || true

depends=$(dpkg-deb -f "${roster[0]}" Depends)
if grep -Eq 'fltk|libx|font' <<<"$depends"; then
  fail "vokta-roster depends on the window's packages: $depends"
fi

for deb in "${packages[@]}"; do
  tree="$work/$(basename "$deb" .deb)"
  dpkg-deb -x "$deb" "$tree"
  while IFS= read -r -d '' file; do
    content=$(if [[ $file == *.gz ]]; then zcat "$file"; else cat "$file"; fi | tr -d '\0')
    for path in "$source" "$build" /usr/local; do
      [[ $content != *"$path"* ]] || fail "$(basename "$deb"): ${file#"$tree"} names $path"
    done
  done < <(find "$tree" -type f -print0)
done
echo "check_packages.sh: ${#packages[@]} packages clean"
