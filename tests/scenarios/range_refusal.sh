# An age out of range is refused when the focus leaves Edit1: 101 brings up
# the box "入力確認"; once it is answered the main window is there still
# and the field holds "0", which a write stores at byte 14 of the
# warlord's record. A letter is no integer: the default error display comes
# up (captioned with the title "vokta") and the focus stays in the field,
# where the age is then corrected; a write stores it.
sc_start_editing
# The reset shows in the file only if the stored age is neither 0 nor 42.
age=$(sc_byte "$SC_ORIGINAL" "$SC_AGE_BYTE")
((age != 0 && age != 42)) || sc_fail "the sample's first age is $age: pick another record"

sc_pick_next                                # record 0
sc_key Tab                                  # to Edit1, its text selected
sc_type "101"
sc_key Tab                                  # Edit1Exit refuses it
sc_wait_window "入力確認"
sc_shot "$SC_TMP/refused.png"
sc_answer "入力確認"
[[ $(sc_find_window "$SC_MAIN_TITLE") == "$main" ]] || sc_fail "the main window is gone with the box"
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=0"

sc_click "$main" 328 59                     # into Edit1
sc_key End BackSpace                        # its "0" taken away
sc_type "x"
sc_key Tab                                  # "'x' は整数ではありません."
sc_wait_window "vokta"
sc_shot "$SC_TMP/not-integer.png"
sc_answer "vokta"
sc_key End BackSpace                        # still in Edit1
sc_type "42"
sc_write_roster

sc_close_editing
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=42"
