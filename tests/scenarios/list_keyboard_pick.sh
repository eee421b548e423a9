# A warlord picked with the keyboard in the dropped list, as a person does
# it: the list dropped with a click, Down, Down, Return; then a click into
# 年齢 (Edit1), a new age typed over its text, Tab. The list stays dropped
# while Down is pressed, showing 8 rows (not the 30 of the Windows common
# controls' default); Return closes it on the second warlord; the click
# puts the keyboard into Edit1 without dropping the list again, so the age
# lands in the second record and nowhere else.
sc_start_editing
second_age=$((SC_RECORD_SIZE + SC_AGE_BYTE))
age=$((($(sc_byte "$SC_ORIGINAL" "$second_age") + 7) % 101))
list_width=201  # ComboBox1's box
row_height=16   # Wine's, which does not take CB_SETITEMHEIGHT; 15 on Linux

expect_dropped() {
  local height
  height=$(sc_dropped_list_height "$list_width")
  [[ -n $height ]] || sc_fail "the list is not dropped $1"
  ((height <= 8 * row_height + 4)) || sc_fail "the dropped list is $height pixels high $1: more than 8 rows"
}

expect_closed() {
  [[ -z $(sc_dropped_list_height "$list_width") ]] || sc_fail "the list is dropped $1"
}

is_dropped() { [[ -n $(sc_dropped_list_height "$list_width") ]]; }
is_closed() { ! is_dropped; }

sc_click "$main" 124 51                     # ComboBox1 drops its list
sc_wait_until 5 is_dropped
expect_dropped "after the click"
sc_key Down
sleep 0.5
expect_dropped "after the first Down"
sc_key Down
sleep 0.5
expect_dropped "after the second Down"
sc_key Return
sc_wait_until 5 is_closed
expect_closed "after Return"
sc_click "$main" 328 59                     # into Edit1
sleep 0.5
expect_closed "after the click into Edit1"
sc_key End shift+Home                       # the field's text, to be typed over
sc_type "$age"
sc_key Tab
sleep 0.3
sc_shot "$SC_TMP/typed.png"
sc_write_roster
sc_close_main
sc_expect_changes "$SC_WORK/busyo.bin" "$second_age=$age"
