#!/usr/bin/env bash
# vokta.exe opens its main window "ヴォクタル" centred on the screen with the
# outer size 553 x 395, a resizable frame around its client area; the close
# box ends it with exit code 0 and stores that placement. The status bar
# along the client area's bottom is 19 px high, its top edge a line of the
# frame's shadow colour. Run under openbox
# and, with RW_WINE_WM=none, on bare Xvfb.
#   test_start_close.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_start_close.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 1
rw_shot "$RW_TMP/main.png"
# The X window is the client area: the outer size less Windows' sizing
# frame (4 px each side) and caption (19 px). On bare Xvfb nothing frames
# it, and it sits where Windows has the client area of the centred window;
# a window manager places its own frame there instead.
rw_geometry "$main"
[[ "$RW_W $RW_H" == "545 368" ]] || rw_fail "client area ${RW_W}x$RW_H, not 545x368"
if [[ ${RW_WINE_WM:-openbox} == none ]]; then
  [[ "$RW_X $RW_Y" == "367 337" ]] || rw_fail "client area at $RW_X $RW_Y, not 367 337"
fi

# The column 10 px in from the client area's left, from 40 px above its
# bottom: the bar's top line is the last row that differs from the face.
column=$(convert "$RW_TMP/main.png" -crop "1x40+$((RW_X + 10))+$((RW_Y + RW_H - 40))" +repage -depth 8 txt:- |
  sed -n 's/^0,\([0-9]*\): .*#\([0-9A-F]\{6\}\).*/\1 \2/p')
face=$(awk 'NR == 2 {print $2}' <<<"$column")
top=$(awk -v face="$face" '$2 != face {row = $1} END {print row}' <<<"$column")
[[ -n $top && $((40 - top)) == 19 ]] || rw_fail "the status bar is $((40 - ${top:-40})) px high, not 19"

rw_close "$main"
rw_wait_exit 20
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
# The stored placement is the window's outer box: centred on the 1280 x 1024
# screen, (1280 - 553) / 2 and (1024 - 395) / 2.
stored=$(rw_registry 'HKCU\Software\QOV\VOKTA_E\UNIT1' | sort | tr '\n' ' ')
[[ $stored == "Height 395 Left 363 Top 314 Width 553 " ]] || rw_fail "stored placement: $stored"
rw_log "ok"
