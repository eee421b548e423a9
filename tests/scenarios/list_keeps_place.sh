# The dropped list keeps its place, as the Windows list does: a warlord
# picked on the first page stays in his row when the list is dropped again,
# so a second click at the same place picks him again, not the warlord
# that scrolling him to the top would put there. The age typed afterwards
# lands in his record (the eighth), and nowhere else.
sc_start_editing
record=7
age_byte=$((record * SC_RECORD_SIZE + SC_AGE_BYTE))
age=$((($(sc_byte "$SC_ORIGINAL" "$age_byte") + 7) % 101))
# The list's box is 24,40 201 x 23 in the window; its rows, 15 high, start
# below it after the dropped list's 1-pixel edge.
row_y=$((40 + 23 + 1 + record * 15 + 7))

for attempt in first second; do
  sc_click "$main" 124 51                   # ComboBox1 drops its list
  sleep 0.3
  sc_click "$main" 74 "$row_y"              # the eighth row
  sleep 0.3
done
sc_key Tab                                  # to Edit1, its text selected
sc_type "$age"
sc_write_roster
sc_close_main
sc_expect_changes "$SC_WORK/busyo.bin" "$age_byte=$age"
