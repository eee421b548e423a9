#!/usr/bin/env bash
# "クリアー" takes back the last typing: after a new age is typed over the
# stored one, Button2 brings the stored age back and a write leaves the
# roster as it was; Button2 again brings the typed age back, and the next
# write stores it. busyo.BAK then holds the roster of the first write.
#   test_undo_clear.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_undo_clear.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_undo_clear.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_start_editing "$program" "$generator"
new_age=$((($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") + 7) % 101))

rw_pick_next                                # record 0
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "$new_age"
rw_click "$main" 272 284                    # Button2 "クリアー": the stored age
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin"
cp "$RW_WORK/busyo.bin" "$RW_TMP/first-write.bin"

rw_click "$main" 272 284                    # Button2 again: the typed age
rw_write_roster
rw_close_editing

rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=$new_age"
cmp -s "$RW_WORK/busyo.BAK" "$RW_TMP/first-write.bin" || rw_fail "busyo.BAK is not the roster of the first write"
rw_log "ok"
