# The field's own undo and "クリアー" are one memory of the last typing:
# after a new age is typed, Ctrl+Z in the field brings the stored age back
# (a write leaves the roster as it was); Button2 then swaps the typed age
# back in, and the next write stores it, busyo.BAK keeping the roster of
# the write before; Button2 again brings the stored age back. Typed over
# itself and left, the age stays as it is on a further Button2: the last
# change was the same text over itself.
sc_start_editing
new_age=$((($(sc_byte "$SC_ORIGINAL" "$SC_AGE_BYTE") + 7) % 101))
other_age=$(((new_age + 7) % 101))

sc_pick_next                                # record 0
sc_key Tab                                  # to Edit1, its text selected
sc_type "$new_age"
sc_key ctrl+z                               # the field's undo: the stored age
sleep 0.3
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin"
cp "$SC_WORK/busyo.bin" "$SC_TMP/first-write.bin"

sc_click "$main" 272 284                    # Button2 "クリアー": the typed age
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$new_age"
cmp -s "$SC_WORK/busyo.BAK" "$SC_TMP/first-write.bin" || sc_fail "busyo.BAK is not the roster of the first write"

sc_click "$main" 272 284                    # Button2 again: the stored age
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin"

sc_pick_next                                # record 1
sc_key Up                                   # record 0 again
sc_key Tab                                  # to Edit1, its text selected
sc_type "$other_age"
sc_key Tab shift+Tab                        # left, and back with the text selected
sc_type "$other_age"                        # the same age over itself
sc_key Tab
sc_click "$main" 272 284                    # Button2: the age stays
sc_write_roster
sc_close_editing
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=$other_age"
