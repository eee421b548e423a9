# Under an English locale the editor speaks English: its main window, the
# file dialog and the box that refuses a value come up with English titles,
# and the box says so in English (read from the box's own control, where the
# platform has one to read: Windows); the refused age is stored as 0, as in
# Japanese.
sc_begin
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
SC_MAIN_TITLE="Vokta"
SC_FILE_DIALOG="Open"
sc_sample_roster
sc_start_main
sc_open_roster "busyo.bin"

sc_pick_next                                # record 0
sc_key Tab                                  # to Edit1, its text selected
sc_type "101"
sc_key Tab                                  # Edit1Exit refuses it
sc_wait_window "Input check"
sc_shot "$SC_TMP/refused.png"
if sc_platform windows; then
  message=$(sc_window_fact "Input check" texts)
  [[ $message == *"Invalid value. The valid values are 0 to 100."* ]] ||
    sc_fail "the box does not say the range in English: $message"
fi
sc_answer "Input check"
sc_write_roster

sc_close_main
sc_expect_changes "$SC_WORK/busyo.bin" "$SC_AGE_BYTE=0"
