#!/usr/bin/env bash
# 101 typed as an age is refused when the focus leaves Edit1: the 入力確認
# box comes up, and after it the field holds 0. A letter is no integer: the
# default error display comes up (captioned with the title) and the focus
# stays in the field, where the age is then corrected; a write stores it.
#   test_range_refusal.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_range_refusal.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}

rw_start_editing "$program" "$generator"
[[ $(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") != 42 ]] || rw_fail "the sample's first age is already 42"

rw_pick_next
xdotool key Tab
xdotool type --delay 40 "101"
xdotool key Tab                             # Edit1Exit refuses it
rw_wait_window "入力確認"
sleep 0.3
rw_shot "$RW_TMP/refused.png"
rw_answer "入力確認"
xdotool key shift+Tab                       # back to Edit1, "0" selected
xdotool type --delay 40 "x"
xdotool key Tab                             # "'x' は整数ではありません."
rw_wait_window "vokta"
sleep 0.3
rw_shot "$RW_TMP/not-integer.png"
rw_answer "vokta"
xdotool key End BackSpace                   # still in Edit1
xdotool type --delay 40 "42"
rw_write_roster

rw_close_editing
rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=42"
rw_log "ok"
