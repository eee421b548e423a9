#!/usr/bin/env bash
# Finding a warlord by name: Ctrl+F in an entry field opens the find box
# "検索", where "最後" and Enter pick the last record's 最後の武将; after
# Home picks the first record again, F3 in the main window finds it once
# more. Each pick commits the fields first, and an age typed after each find
# lands in the last record.
#   test_find_warlord.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_find_warlord.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}
last_age=$((841 * RW_RECORD_SIZE + RW_AGE_BYTE))

rw_start_editing "$program" "$generator"
age_a=$((($(rw_byte "$RW_ORIGINAL" "$last_age") + 7) % 101))
age_b=$(((age_a + 7) % 101))

rw_pick_next                                # record 0, the list has the focus
xdotool key Tab                             # Edit1
xdotool key ctrl+f
rw_wait_window "検索"
sleep 0.3
xdotool type --delay 60 "最後"
xdotool key Return
sleep 0.3
rw_shot "$RW_TMP/found.png"
xdotool key Escape
rw_wait_window_gone "検索"
sleep 0.3
xdotool key Tab                             # from the list to Edit1
xdotool type --delay 40 "$age_a"
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$last_age=$age_a"

rw_click "$main" 124 51                     # the list: open, then closed
sleep 0.3
xdotool key Escape Home                     # record 0
sleep 0.3
xdotool key F3                              # the next name containing 最後
sleep 0.3
xdotool key Tab
xdotool type --delay 40 "$age_b"
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$last_age=$age_b"

rw_close_editing
rw_log "ok"
