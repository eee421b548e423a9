# The road of a typical edit: open busyo.bin through the file dialog, pick
# the first warlord, change its age, pick the second warlord (which stores
# the first one's fields in the image), change its stipend, write. The
# roster then differs from the original in exactly those two bytes, and
# busyo.BAK holds the original. The first record's change can only have
# reached the file through the commit on picking the second, since the
# write commits the warlord shown.
sc_start_editing
first_age=$SC_AGE_BYTE
second_stipend=$((SC_RECORD_SIZE + SC_STIPEND_BYTE))
# New values that differ from the stored ones and lie in range.
new_age=$((($(sc_byte "$SC_ORIGINAL" "$first_age") + 7) % 101))
new_stipend=$((($(sc_byte "$SC_ORIGINAL" "$second_stipend") + 7) % 256))

sc_pick_next                                # record 0
sc_key Tab                                  # to Edit1, its text selected
sc_type "$new_age"
sc_key Tab                                  # Edit1Exit accepts it; on to Edit2
sc_pick_next                                # record 1; record 0 committed
sc_key Tab Tab                              # past Edit1 to Edit2
sc_type "$new_stipend"
sleep 0.3
sc_shot "$SC_TMP/edited.png"
sc_write_roster "$SC_TMP/written.png"       # leaving Edit2 checks it first

sc_close_editing

sc_expect_changes "$SC_WORK/busyo.bin" "$first_age=$new_age" "$second_stipend=$new_stipend"
[[ -f $SC_WORK/busyo.BAK ]] || sc_fail "no busyo.BAK beside the roster"
cmp -s "$SC_WORK/busyo.BAK" "$SC_ORIGINAL" || sc_fail "busyo.BAK is not the original roster"
