#!/usr/bin/env bash
# An age out of range is refused when the focus leaves Edit1: 101 brings up
# the box "入力確認", Return dismisses it, and the field is reset to "0",
# which the write stores at byte 14 of the warlord's record.
#   test_range_refusal.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_range_refusal.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_range_refusal.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_start_editing "$program" "$generator"
# The reset shows in the file only if the stored age is not 0 already.
(($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") != 0)) || rw_fail "the sample's first age is 0: pick another record"

rw_pick_next                                # record 0
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "101"
xdotool key Tab                             # Edit1Exit refuses it
rw_wait_window "入力確認"
rw_shot "$RW_TMP/refused.png"
xdotool key Return
rw_wait_window_gone "入力確認"
[[ $(rw_find_window "ヴォクタル") == "$main" ]] || rw_fail "the main window is gone with the box"
rw_write_roster

rw_close_editing
rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=0"
rw_log "ok"
