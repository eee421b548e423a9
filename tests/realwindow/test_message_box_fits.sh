#!/usr/bin/env bash
# Message boxes fit the screen and sit on their owner: a failed load of a
# 300-character path, typed key by key, shows its message wrapped in a box
# no wider than two thirds of the screen, wholly on the screen and centred
# on the main window. The short message of a cancelled load gives a narrow
# box, still wide enough for its caption "vokta" beside a title bar's
# buttons.
#   test_message_box_fits.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_message_box_fits.sh PATH-TO-VOKTA}
screen_w=1280 screen_h=1024                 # rw_start_xvfb's screen

rw_setup
rw_start_xvfb
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
long="$RW_WORK/"
while ((${#long} < 300)); do long+="a-folder-of-the-saved-games/"; done
long=${long:0:290}/busyo.bin
((${#long} == 300)) || rw_fail "the path is ${#long} characters"

rw_click "$main" 88 284                     # Button1 "ファイル読み込み"
rw_wait_window "ファイルを開く"
xdotool type --delay 10 "$long"
xdotool key Return
rw_wait_window_gone "ファイルを開く"
rw_wait_window "vokta"
box=$RW_WINDOW
sleep 0.3
rw_shot "$RW_TMP/long-path.png"
rw_geometry "$box"
((RW_W <= screen_w * 2 / 3)) || rw_fail "the box is $RW_W px wide on a $screen_w px screen"
((RW_X >= 0 && RW_Y >= 0 && RW_X + RW_W <= screen_w && RW_Y + RW_H <= screen_h)) ||
  rw_fail "the box ($RW_X,$RW_Y ${RW_W}x$RW_H) is not wholly on the screen"
((RW_H > 60)) || rw_fail "the box is $RW_H px high: the text is not wrapped"
rw_expect_centred "$main" "$box" "the box"
xdotool key Return
rw_wait_window_gone "vokta"

rw_click "$main" 88 284
rw_wait_window "ファイルを開く"
xdotool key Escape                          # the empty name then fails to load
rw_wait_window "vokta"
box=$RW_WINDOW
sleep 0.3
rw_shot "$RW_TMP/narrow.png"
rw_geometry "$box"
((RW_W >= 160)) || rw_fail "the narrow box is $RW_W px wide: too narrow for its caption"
xdotool key Return
rw_wait_window_gone "vokta"
rw_log "ok"
