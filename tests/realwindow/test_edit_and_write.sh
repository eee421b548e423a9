#!/usr/bin/env bash
# A person's edit, end to end: open the sample roster through the file
# dialog, pick the first warlord, type 55 as the age, write, close. The file
# then differs from the original in exactly that byte (record 0, byte 14),
# and busyo.BAK holds the original.
#   test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_start_editing "$program" "$generator"
(($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") != 55)) || rw_fail "the sample's first age is 55 already"

rw_pick_next                                # the first warlord
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "55"
xdotool key Tab                             # Edit1Exit accepts 55
sleep 0.3
rw_shot "$RW_TMP/edited.png"
rw_write_roster
rw_close_editing

[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "no busyo.BAK beside the roster"
cmp -s "$RW_WORK/busyo.BAK" "$RW_ORIGINAL" || rw_fail "busyo.BAK is not the original roster"
rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=55"
rw_log "ok"
