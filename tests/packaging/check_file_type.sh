#!/usr/bin/env bash
# A roster in a file manager, in a sandbox of its own: with vokta installed
# into it (its data directories the only ones besides the system's), xdg-mime
# and GLib's gio (as GNOME's file manager asks) find the roster's type for
# busyo.bin and BUSYO.BIN, and xdg-mime vokta.desktop as the program that
# opens it; an ordinary .bin file is not a roster.
#   check_file_type.sh BUILD-DIR
set -euo pipefail
build=$1
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/vokta-file-type.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT

fail() {
  echo "check_file_type.sh: $*" >&2
  exit 1
}

cmake --install "$build" --component vokta --prefix "$sandbox/usr" >"$sandbox/install.log" ||
  fail "cmake --install failed: $(cat "$sandbox/install.log")"
share="$sandbox/usr/share"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CONFIG_DIRS="$sandbox/etc/xdg" XDG_DATA_DIRS="$share:/usr/share"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
# What the package's triggers do on a system.
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
mkdir -p "$HOME" "$sandbox/files"
type=$(sed -n 's|^ *<mime-type type="\([^"]*\)">$|\1|p' "$share/mime/packages/vokta.xml")

for name in busyo.bin BUSYO.BIN Busyo.Bin other.bin; do
  head -c 26944 /dev/zero >"$sandbox/files/$name"
  expected=$type
  [[ $name == other.bin ]] && expected=application/octet-stream
  found=$(xdg-mime query filetype "$sandbox/files/$name")
  [[ $found == "$expected" ]] || fail "xdg-mime takes $name for $found, not $expected"
  found=$(gio info -a standard::content-type "$sandbox/files/$name" | sed -n 's/^ *standard::content-type: //p')
  [[ $found == "$expected" ]] || fail "gio takes $name for $found, not $expected"
done
default=$(xdg-mime query default "$type")
[[ $default == vokta.desktop ]] || fail "xdg-mime opens $type with \"$default\", not vokta.desktop"
echo "check_file_type.sh: busyo.bin is $type, opened by $default"
