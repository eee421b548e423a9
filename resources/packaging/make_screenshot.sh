#!/usr/bin/env bash
# Takes the screenshot the AppStream metainfo names, screenshots/main-window.png
# beside this script: the built vokta in a private Xvfb, a sample roster
# opened and a warlord picked, through the real-window scenarios' steps.
# Publish it at the metainfo's address.
#   resources/packaging/make_screenshot.sh [BUILD-DIR]   (default: build)
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd) || exit 1
export RW_WM_DELETE="$build/tests/realwindow/rw_wm_delete"
SC_PROGRAM="$build/shell/vokta"
SC_GENERATOR="$build/tools/make_sample_roster"
RW_TEST_NAME=make_screenshot
source "$here/../../tests/scenarios/drivers/fltk.sh" || exit 1
source "$here/../../tests/scenarios/steps.sh" || exit 1

sc_start_editing
for _ in 1 2 3; do sc_pick_next; done
xdotool mousemove 0 0
sleep 0.3
# The window alone, without the pointer, in 8-bit colour and no time stamps.
import -display "$DISPLAY" -window "$main" -depth 8 -strip "$here/screenshots/main-window.png" ||
  sc_fail "screenshot failed"
sc_close_main
sc_log "wrote $here/screenshots/main-window.png"
