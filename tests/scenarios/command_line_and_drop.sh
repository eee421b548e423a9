# The other doors to a load. `vokta busyo.bin` (`vokta.exe busyo.bin`)
# opens with the roster loaded: a write straight away first copies it to
# busyo.BAK. Two files dropped on the main window (and, on Linux, a web
# address) bring up the open message and load nothing; one file dropped, as
# a file manager drops it, loads.
sc_begin
sc_sample_roster

sc_start_main busyo.bin
sc_find_window "vokta" >/dev/null && sc_fail "a message box came up at start"
sc_write_roster
cmp -s "$SC_WORK/busyo.BAK" "$SC_ORIGINAL" || sc_fail "the write after the start with busyo.bin made no busyo.BAK of it"
sc_close_main

rm "$SC_WORK/busyo.BAK"
cp "$SC_WORK/busyo.bin" "$SC_WORK/other save.bin"
sc_start_main
sc_drop "$main" "$SC_WORK/busyo.bin" "$SC_WORK/other save.bin"
sc_wait_window "vokta"
sc_shot "$SC_TMP/two-files-dropped.png"
sc_answer "vokta"
if sc_platform linux; then  # Windows drops files only
  sc_drop "$main" "https://example.org/busyo.bin"
  sc_answer "vokta"
fi
# Nothing loaded: the write button is still disabled, so the write below
# would find no box.
sc_drop "$main" "$SC_WORK/other save.bin"
sc_write_roster "$SC_TMP/write-after-drop.png"
cmp -s "$SC_WORK/other save.BAK" "$SC_ORIGINAL" || sc_fail "the write after the drop made no backup of the file dropped"
[[ -e $SC_WORK/busyo.BAK ]] && sc_fail "a refused drop loaded busyo.bin"
sc_close_main
