#!/usr/bin/env bash
# The edit control's own undo and "クリアー" are one memory: after a new age
# is typed, Ctrl+Z in the field brings the stored age back (a write leaves
# the roster as it was); Button2 then swaps the typed age back in, and the
# next write stores it. Typed over itself and left, the age stays as it is
# on a further Button2: the last change was the same text over itself.
#   test_undo.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_undo.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}

rw_start_editing "$program" "$generator"
new_age=$((($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") + 7) % 101))

rw_pick_next                                # record 0
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 40 "$new_age"
xdotool key ctrl+z                          # the control's undo: the stored age
sleep 0.3
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin"

rw_click "$main" 272 284                    # Button2 "クリアー": the typed age
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=$new_age"

other_age=$(((new_age + 7) % 101))
rw_pick_next                                # record 1
xdotool key Up                              # record 0 again
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 40 "$other_age"
xdotool key Tab shift+Tab                   # left, and back with the text selected
xdotool type --delay 40 "$other_age"        # the same age over itself
xdotool key Tab
rw_click "$main" 272 284                    # Button2: the age stays
rw_write_roster
rw_close_editing
rw_expect_changes "$RW_WORK/busyo.bin" "$RW_AGE_BYTE=$other_age"
rw_log "ok"
