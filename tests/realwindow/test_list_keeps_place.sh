#!/usr/bin/env bash
# The dropped list keeps its place, as the Windows list does: a warlord
# picked on the first page stays in his row when the list is dropped again,
# so a second click at the same place picks him again, not the warlord
# that scrolling him to the top would put there. The age typed afterwards
# lands in his record (the eighth), and nowhere else.
#   test_list_keeps_place.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
usage="usage: test_list_keeps_place.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER"
program=${1:?$usage}
generator=${2:?$usage}
record=7
age_byte=$((record * RW_RECORD_SIZE + RW_AGE_BYTE))
# The list's box is 24,40 201 x 23 in the window; its rows, 15 high, start
# below it after the popup's 1-pixel edge.
row_y=$((40 + 23 + 1 + record * 15 + 7))

rw_start_editing "$program" "$generator"
age=$((($(rw_byte "$RW_ORIGINAL" "$age_byte") + 7) % 101))

for attempt in first second; do
  rw_click "$main" 124 51                   # ComboBox1 drops its list
  sleep 0.3
  rw_click "$main" 74 "$row_y"              # the eighth row
  sleep 0.3
done
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "$age"
rw_write_roster
rw_close_editing
rw_expect_changes "$RW_WORK/busyo.bin" "$age_byte=$age"
rw_log "ok"
