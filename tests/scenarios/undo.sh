# "クリアー" and the field's own undo are one memory of the last typing:
# after a new age is typed over the stored one, Button2 brings the stored
# age back and a write leaves the roster as it was; Button2 again brings the
# typed age back, and the next write stores it, busyo.BAK keeping the
# roster of the first write. After another age is typed, Ctrl+Z in the
# field brings the age before it back, and Button2 then swaps the typed age
# in again. Typed over itself and left, the age stays as it is on a further
# Button2: the last change was the same text over itself.
sc_start_editing
new_age=$((($(sc_byte "$SC_ORIGINAL" "$SC_AGE_BYTE") + 7) % 101))
other_age=$(((new_age + 7) % 101))
third_age=$(((other_age + 7) % 101))

# Record 0 shown afresh (its fields written by the program), the focus in
# Edit1 with its text selected.
into_first_age() {
  sc_pick_next                              # record 1
  sc_key Up                                 # record 0 again
  sc_key Tab
}

sc_pick_next                                # record 0
sc_key Tab                                  # to Edit1, its text selected
sc_type "$new_age"
sc_click "$main" 272 284                    # Button2 "クリアー": the stored age
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin"
cp "$SC_WORK/busyo.bin" "$SC_TMP/first-write.bin"
sc_click "$main" 272 284                    # Button2 again: the typed age
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$new_age"
cmp -s "$SC_WORK/busyo.BAK" "$SC_TMP/first-write.bin" || sc_fail "busyo.BAK is not the roster of the first write"

into_first_age
sc_type "$other_age"
sc_key ctrl+z                               # the field's undo: the age before
sleep 0.3
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$new_age"
sc_click "$main" 272 284                    # Button2: the typed age
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$other_age"

into_first_age
sc_type "$third_age"
sc_key Tab shift+Tab                        # left, and back with the text selected
sc_type "$third_age"                        # the same age over itself
sc_key Tab
sc_click "$main" 272 284                    # Button2: the age stays
sc_write_roster
sc_close_main
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$third_age"
