#!/usr/bin/env bash
# Each program carries a version resource with the product, its own file
# name, the project's version and the licence's copyright line; and a
# manifest that names the Windows it supports and asks for no elevation
# (vokta-roster.exe's also takes long paths).
#   check_version_resources.sh WINDRES VERSION LICENSE PROGRAM.EXE...
set -euo pipefail
windres=${1:?usage: check_version_resources.sh WINDRES VERSION LICENSE PROGRAM.EXE...}
version=$2 license=$3
shift 3
copyright=$(grep -m1 '^Copyright' "$license")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for program in "$@"; do
  name=${program##*/}
  "$windres" -i "$program" -o "$work/$name.rc"
  for value in "\"ProductVersion\", \"$version\"" "\"FileVersion\", \"$version\"" \
               "\"OriginalFilename\", \"$name\"" "\"LegalCopyright\", \"$copyright\"" "\"ProductName\", \"vokta\""; do
    grep -qF "VALUE $value" "$work/$name.rc" || { echo "$name has no $value in its version resource" >&2; status=1; }
  done
  parts=(asInvoker 'supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}')
  [[ $name == vokta-roster.exe ]] && parts+=('longPathAware xmlns=""http://schemas.microsoft.com/SMI/2016/WindowsSettings"">true')
  for part in "${parts[@]}"; do
    grep -qF "$part" "$work/$name.rc" || { echo "$name's manifest lacks $part" >&2; status=1; }
  done
done
exit "$status"
