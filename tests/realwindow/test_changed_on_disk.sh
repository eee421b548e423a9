#!/usr/bin/env bash
# Another program changes the roster after the window loaded it: the write
# asks "上書きの確認" first. Return answers いいえ, the default: nothing is
# written and no backup is made. Asked again, はい writes the window's roster
# over it, and busyo.BAK keeps the other program's.
#   test_changed_on_disk.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_changed_on_disk.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_changed_on_disk.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_start_editing "$program" "$generator"
roster="$RW_WORK/busyo.bin"
age=$RW_AGE_BYTE
new_age=$((($(rw_byte "$RW_ORIGINAL" "$age") + 7) % 101))
other=$((100 * RW_RECORD_SIZE + RW_AGE_BYTE))
other_age=$((($(rw_byte "$RW_ORIGINAL" "$other") + 9) % 101))

rw_pick_next                                # record 0
xdotool key Tab
xdotool type --delay 20 "$new_age"
xdotool key Tab
# The other program rewrites one byte in place.
printf "\\$(printf %03o "$other_age")" | dd of="$roster" bs=1 seek="$other" conv=notrunc status=none
cp "$roster" "$RW_TMP/other.bin"

rw_click "$main" 456 284                    # Button3 "ファイル書き込み"
rw_wait_window "上書きの確認"
rw_shot "$RW_TMP/question.png"
xdotool key Return                          # いいえ has the focus
rw_wait_window_gone "上書きの確認"
rw_find_window "vokta" >/dev/null && rw_fail "a message followed the answer No"
cmp -s "$roster" "$RW_TMP/other.bin" || rw_fail "the roster was written although the answer was No"
[[ -e $RW_WORK/busyo.BAK ]] && rw_fail "a backup was made although the answer was No"

rw_click "$main" 456 284
rw_wait_window "上書きの確認"
box=$RW_WINDOW
rw_geometry "$box"
# はい and いいえ, 75 x 23 with 6 between, centred 12 above the box's bottom.
rw_click "$box" $(((RW_W - 156) / 2 + 37)) $((RW_H - 12 - 12))
rw_wait_window "vokta"
xdotool key Return
rw_wait_window_gone "vokta"

rw_close_editing
rw_expect_changes "$roster" "$age=$new_age"
cmp -s "$RW_WORK/busyo.BAK" "$RW_TMP/other.bin" || rw_fail "busyo.BAK is not the other program's roster"
rw_log "ok"
