#!/usr/bin/env bash
# Takes the screenshot the AppStream metainfo names, screenshots/main-window.png
# beside this script: the built vokta in a private Xvfb, a sample roster
# opened and a warlord picked. Publish it at the metainfo's address.
#   resources/packaging/make_screenshot.sh [BUILD-DIR]   (default: build)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd) || exit 1
export RW_WM_DELETE="$build/tests/realwindow/rw_wm_delete"
source "$here/../../tests/realwindow/lib.sh"
source "$here/../../tests/realwindow/roster.sh"

rw_start_editing "$build/shell/vokta" "$build/tools/make_sample_roster"
for _ in 1 2 3; do rw_pick_next; done
xdotool mousemove 0 0
sleep 0.3
# The window alone, without the pointer, in 8-bit colour and no time stamps.
import -display "$DISPLAY" -window "$main" -depth 8 -strip "$here/screenshots/main-window.png" ||
  rw_fail "screenshot failed"
rw_close_editing
rw_log "wrote $here/screenshots/main-window.png"
