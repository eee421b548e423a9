#!/usr/bin/env bash
# Builds the Debian source package and its binary packages from a copy of
# the source tree's files (those git tracks or would track, as they are
# now) with dpkg-buildpackage, and checks them: lintian finds no error and
# no warning in the .changes (it prints the notes it still has), each
# program and its manual page lie where the packages' sections put them,
# vokta-roster needs no display library and no font, and no packaged file
# names the folder it was built in or /usr/local.
#   check_source_package.sh SOURCE LINTIAN
set -euo pipefail
source=$1 lintian=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vokta-source-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_source_package.sh: $*" >&2
  exit 1
}

tree="$work/vokta"
mkdir "$tree"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  (cd "$source" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -x -C "$tree"
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) || {
  tail -40 "$work/build.log" >&2
  fail "dpkg-buildpackage failed"
}
changes=("$work"/vokta_*.changes)
for made in "$work"/vokta_*.dsc "$work"/vokta_*.buildinfo "$work"/vokta_*.deb "$work"/vokta-roster_*.deb; do
  [[ -f $made ]] || fail "dpkg-buildpackage made no $(basename "$made")"
done

if ! tags=$("$lintian" --fail-on error,warning -EvIL +pedantic "${changes[0]}" 2>&1); then
  echo "$tags"
  fail "lintian finds errors or warnings"
fi
grep -v -e '^N:' -e 'running with root privileges' <<<"$tags" || true

# expect PACKAGE FILE...: each file is in the package.
expect() {
  local deb=("$work/$1"_*_*.deb) listing
  shift
  listing=$(dpkg-deb -c "${deb[0]}")
  for file in "$@"; do
    grep -q " \./$file\$" <<<"$listing" || fail "$(basename "${deb[0]}") has no $file"
  done
}
expect vokta usr/games/vokta usr/share/man/man6/vokta.6.gz usr/share/vokta/VOKTA2_E.html \
  usr/share/vokta/VOKTA2_E.en.html usr/share/locale/en/LC_MESSAGES/vokta.mo \
  usr/lib/vokta/plugins/vokta-atk.so usr/share/doc/vokta/copyright usr/share/doc/vokta/changelog.gz
expect vokta-roster usr/bin/vokta-roster usr/share/man/man1/vokta-roster.1.gz \
  usr/share/bash-completion/completions/vokta-roster usr/share/locale/en/LC_MESSAGES/vokta-roster.mo \
  usr/share/doc/vokta-roster/copyright

roster=("$work"/vokta-roster_*_*.deb)
depends=$(dpkg-deb -f "${roster[0]}" Depends)
if grep -Eq 'fltk|libx|font' <<<"$depends"; then
  fail "vokta-roster depends on the window's packages: $depends"
fi

for deb in "$work"/*.deb; do
  unpacked="$work/unpacked/$(basename "$deb" .deb)"
  mkdir -p "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  while IFS= read -r -d '' file; do
    content=$(if [[ $file == *.gz ]]; then zcat "$file"; else cat "$file"; fi | tr -d '\0')
    for path in "$work" /usr/local; do
      [[ $content != *"$path"* ]] || fail "$(basename "$deb"): ${file#"$unpacked"} names $path"
    done
  done < <(find "$unpacked" -type f -print0)
done
echo "check_source_package.sh: the source package and $(ls "$work"/*.deb | wc -l) binary packages are clean"
