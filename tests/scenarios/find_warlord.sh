# Finding a warlord among the 842 names without paging: on the closed list
# the key "最" picks the next name starting with it, the last record's
# 最後の武将; after Home, Ctrl+F in an entry field opens the find box
# "検索", where "最後" and Enter pick it again; after Home once more, F3 in
# the main window finds the next name containing 最後. Each pick commits
# the fields first, and an age typed after each find lands in the last
# record.
sc_start_editing
last_age=$((841 * SC_RECORD_SIZE + SC_AGE_BYTE))
age_a=$((($(sc_byte "$SC_ORIGINAL" "$last_age") + 7) % 101))
age_b=$(((age_a + 7) % 101))
age_c=$(((age_b + 7) % 101))

# The list picked again from record 0, closed, with the focus.
back_to_first() {
  sc_click "$main" 124 51                   # the list: open, then closed
  sleep 0.3
  sc_key Escape Home                        # record 0
  sleep 0.3
}

# The age typed into Edit1 of the record shown, and the roster written.
write_age() {
  sc_key Tab                                # from the list to Edit1
  sc_type "$1"
  sc_write_roster
  sc_expect_changes "$SC_WORK/busyo.bin" "$last_age=$1"
}

sc_pick_next                                # record 0, the list has the focus
sc_type "最"                                # type-ahead
sleep 0.3
sc_shot "$SC_TMP/type-ahead.png"
write_age "$age_a"

back_to_first
sc_key Tab                                  # Edit1
sc_key ctrl+f
sc_wait_window "検索"
sc_type "最後"
sc_key Return
sleep 0.3
sc_shot "$SC_TMP/found.png"
sc_key Escape
sc_wait_window_gone "検索"
sleep 0.3
write_age "$age_b"

back_to_first
sc_key F3                                   # the next name containing 最後
sleep 0.3
write_age "$age_c"

sc_close_main
