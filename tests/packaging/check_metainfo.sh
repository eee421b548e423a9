#!/usr/bin/env bash
# The desktop files agree and are valid: the AppStream metainfo passes
# appstreamcli at its most pedantic but for one tag (its id is the desktop
# entry's, "vokta", which "Open with" and the menus know: vokta has no domain
# of its own for a reverse-DNS name), names the desktop entry as its
# launchable, and provides the file type that the desktop entry opens and
# the shared-mime-info file defines.
#   check_metainfo.sh APPSTREAMCLI METAINFO DESKTOP-ENTRY MIME-XML
set -euo pipefail
appstreamcli=$1 metainfo=$2 desktop=$3 mime=$4

fail() {
  echo "check_metainfo.sh: $*" >&2
  exit 1
}

report=$("$appstreamcli" validate --pedantic --strict --no-net --explain "$metainfo" 2>&1) || true
if grep -E '^[EWIP]: ' <<<"$report" | grep -qv ' cid-desktopapp-is-not-rdns '; then
  echo "$report"
  fail "appstreamcli finds fault with $metainfo"
fi

entry=$(basename "$desktop" .desktop)
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
[[ $id == "$entry" ]] || fail "the metainfo's id \"$id\" is not the desktop entry's \"$entry\""
grep -q "<launchable type=\"desktop-id\">$entry.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $entry.desktop"

type=$(sed -n 's|^ *<mime-type type="\([^"]*\)">$|\1|p' "$mime")
[[ -n $type ]] || fail "$mime defines no type"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metainfo does not provide $type"
grep -q '^Exec=vokta %f$' "$desktop" || fail "the desktop entry does not hand the file to vokta"
echo "check_metainfo.sh: $id opens $type"
