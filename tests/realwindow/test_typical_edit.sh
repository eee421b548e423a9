#!/usr/bin/env bash
# The road of a typical edit: open busyo.bin through the file dialog, pick
# the first warlord, change its age, pick the second warlord (which stores the
# first one's fields in the image), change its stipend, write. The roster
# then differs from the original in exactly those two bytes, and busyo.BAK
# holds the original. The first record's change can only have reached the
# file through the commit on picking the second, since the write commits the
# warlord shown.
#   test_typical_edit.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_typical_edit.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_typical_edit.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_start_editing "$program" "$generator"
first_age=$RW_AGE_BYTE
second_stipend=$((RW_RECORD_SIZE + RW_STIPEND_BYTE))
# New values that differ from the stored ones and lie in range.
new_age=$((($(rw_byte "$RW_ORIGINAL" "$first_age") + 7) % 101))
new_stipend=$((($(rw_byte "$RW_ORIGINAL" "$second_stipend") + 7) % 256))

rw_pick_next                                # record 0
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "$new_age"
xdotool key Tab                             # Edit1Exit accepts it; on to Edit2
rw_pick_next                                # record 1; record 0 committed
xdotool key Tab Tab                         # past Edit1 to Edit2
xdotool type --delay 20 "$new_stipend"
sleep 0.2
rw_shot "$RW_TMP/edited.png"
rw_write_roster "$RW_TMP/written.png"       # leaving Edit2 checks it first

rw_close_editing

rw_expect_changes "$RW_WORK/busyo.bin" "$first_age=$new_age" "$second_stipend=$new_stipend"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "no busyo.BAK beside the roster"
cmp -s "$RW_WORK/busyo.BAK" "$RW_ORIGINAL" || rw_fail "busyo.BAK is not the original roster"
rw_log "ok"
