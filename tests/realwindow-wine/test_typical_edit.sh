#!/usr/bin/env bash
# The typical edit with the real Windows controls: busyo.bin opened through
# the common dialog by typing its name, the first warlord picked in the
# drop-down list, a new age typed into Edit1, the roster written. The file
# then differs from the original in exactly that byte, and busyo.BAK holds
# the file as it was before.
#   test_typical_edit.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_typical_edit.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}

rw_start_editing "$program" "$generator"
new_age=$((($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") + 7) % 101))

rw_pick_next                                # record 0
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 40 "$new_age"
sleep 0.3
rw_shot "$RW_TMP/edited.png"
rw_write_roster "$RW_TMP/written.png"       # leaving Edit1 checks it first

rw_close_editing

rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=$new_age"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "no busyo.BAK beside the roster"
cmp -s "$RW_WORK/busyo.BAK" "$RW_ORIGINAL" || rw_fail "busyo.BAK is not the original roster"
rw_log "ok"
