#!/usr/bin/env bash
# A warlord picked with the keyboard in the dropped list, as a person does
# it: the list opened with a click, Down, Down, Return; then a click into
# 年齢 (Edit1) and a new age typed, Tab. The list stays dropped while Down
# is pressed and shows 8 rows, not the 30 of the common controls' default;
# Return closes it on the second warlord; the click puts the keyboard into
# Edit1 and does not drop the list again, so the age lands in the second
# record, and nowhere else.
#   test_list_keyboard_pick.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_list_keyboard_pick.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}
second_age=$((RW_RECORD_SIZE + RW_AGE_BYTE))
row_height=16  # Wine's, which does not take CB_SETITEMHEIGHT

# The height of the dropped list, a top-level window of the program's that
# is mapped, as wide as the list's box; nothing when none is dropped.
dropped_height() {
  local wid size
  for wid in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) (has no name): ("vokta.exe".*/\1/p'); do
    size=$(xwininfo -id "$wid" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$size" || continue
    [[ $(sed -n 's/^ *Width: *//p' <<<"$size") == 201 ]] || continue
    sed -n 's/^ *Height: *//p' <<<"$size"
    return 0
  done
}

expect_dropped() {
  local height
  height=$(dropped_height)
  [[ -n $height ]] || rw_fail "the list is not dropped $1"
  ((height <= 8 * row_height + 4)) || rw_fail "the dropped list is $height pixels high $1: more than 8 rows"
}

rw_start_editing "$program" "$generator"
age=$((($(rw_byte "$RW_ORIGINAL" "$second_age") + 7) % 101))

rw_click "$main" 124 51                     # ComboBox1 drops its list
sleep 0.5
expect_dropped "after the click"
xdotool key Down
sleep 0.5
expect_dropped "after the first Down"
xdotool key Down
sleep 0.5
expect_dropped "after the second Down"
xdotool key Return
sleep 0.5
[[ -z $(dropped_height) ]] || rw_fail "Return did not close the list"
rw_click "$main" 328 59                     # into Edit1
sleep 0.5
[[ -z $(dropped_height) ]] || rw_fail "the click into Edit1 dropped the list again"
xdotool key End shift+Home                  # the field's text, to be replaced
xdotool type --delay 40 "$age"
xdotool key Tab
sleep 0.3
rw_shot "$RW_TMP/typed.png"
rw_write_roster

rw_close_editing
rw_expect_changes "$RW_WORK/busyo.bin" "$second_age=$age"
rw_log "ok"
