#!/usr/bin/env bash
# The main window, moved and resized by its frame, reopens there after the
# program is started again; the values stored are its outer box.
#   test_placement.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_placement.sh PATH-TO-VOKTA.EXE}
key='HKCU\Software\QOV\VOKTA_E\UNIT1'

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 1
# The window manager moves and sizes the frame, as a person dragging it does.
xdotool windowmove --sync "$main" 100 120
xdotool windowsize --sync "$main" 600 420
sleep 1
rw_geometry "$main"
moved="$RW_X $RW_Y $RW_W $RW_H"
rw_close "$main"
rw_wait_exit 20
stored=$(rw_registry "$key" | sort | tr '\n' ' ')
# The client area 600 x 420 in a frame of 8 x 27.
[[ $stored == "Height 447 Left "*" Top "*" Width 608 " ]] || rw_fail "stored placement: $stored"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 1
rw_geometry "$main"
[[ "$RW_X $RW_Y $RW_W $RW_H" == "$moved" ]] || rw_fail "reopened at $RW_X $RW_Y ${RW_W}x$RW_H, not at $moved"
rw_close "$main"
rw_wait_exit 20
rw_log "ok"
