#!/usr/bin/env bash
# Finding a warlord among the 842 names without paging: on the closed list
# the key "最" picks the next name starting with it, the last record's
# 最後の武将; after Home, Ctrl+F in an entry field opens the find box, where
# "最後" and Enter pick it again. Each pick commits the fields first, and a
# change typed after each find lands in the last record.
#   test_find_warlord.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_find_warlord.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_find_warlord.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
last_age=$((841 * RW_RECORD_SIZE + RW_AGE_BYTE))

rw_start_editing "$program" "$generator"
age_a=$((($(rw_byte "$RW_ORIGINAL" "$last_age") + 7) % 101))
age_b=$(((age_a + 7) % 101))

rw_pick_next                                # record 0, the list has the focus
xdotool type --delay 50 "最"                # type-ahead
sleep 0.3
rw_shot "$RW_TMP/type-ahead.png"
xdotool key Tab
xdotool type --delay 20 "$age_a"
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$last_age=$age_a"

rw_click "$main" 124 51                     # the list: open, then closed
sleep 0.3
xdotool key Escape Home                     # record 0
xdotool key Tab                             # Edit1
xdotool key ctrl+f
rw_wait_window "検索"
xdotool type --delay 50 "最後"
xdotool key Return
sleep 0.3
rw_shot "$RW_TMP/found.png"
xdotool key Escape
rw_wait_window_gone "検索"
xdotool key Tab                             # from the list to Edit1
xdotool type --delay 20 "$age_b"
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$last_age=$age_b"

rw_close_editing
rw_log "ok"
