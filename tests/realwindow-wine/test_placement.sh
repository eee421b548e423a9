#!/usr/bin/env bash
# The main window, moved and resized by its frame, reopens there after the
# program is started again; the values stored are its outer box. The About
# box, moved, reopens where it was.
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
rw_geometry "$main"
centred="$RW_X $RW_Y $RW_W $RW_H"
# The window manager moves and sizes the frame, as a person dragging it does.
xdotool windowmove --sync "$main" 100 120
xdotool windowsize --sync "$main" 600 420
sleep 1
rw_geometry "$main"
moved="$RW_X $RW_Y $RW_W $RW_H"
[[ $moved != "$centred" ]] || rw_fail "the main window did not move"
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

open_about() {
  rw_click "$main" 456 324                  # Button6 "Ａｂｏｕｔ"
  rw_wait_window "About..."
  about=$RW_WINDOW
  sleep 0.5
}
close_about() {
  rw_click "$about" 170 280                 # its OK
  rw_wait_window_gone "About..."
}
open_about
rw_geometry "$about"
centred="$RW_X $RW_Y"
xdotool windowmove --sync "$about" 700 80
sleep 0.5
rw_geometry "$about"
moved="$RW_X $RW_Y $RW_W $RW_H"
[[ "$RW_X $RW_Y" != "$centred" ]] || rw_fail "the About box did not move"
close_about
open_about
rw_geometry "$about"
[[ "$RW_X $RW_Y $RW_W $RW_H" == "$moved" ]] || rw_fail "About box reopened at $RW_X $RW_Y ${RW_W}x$RW_H, not at $moved"
close_about
rw_close "$main"
rw_wait_exit 20
rw_log "ok"
