# Only one vokta runs at a time: a second start shows "すでに起動しています"
# in a box captioned "vokta" and ends with exit code 0 once it is answered,
# leaving the first untouched. After the first has ended, closed or killed,
# vokta starts again.
sc_begin
sc_start_main
first=$SC_PID

sc_start                                    # the second copy
second=$SC_PID
sc_wait_window "vokta"
sc_shot "$SC_TMP/refusal.png"
[[ $(sc_find_window "$SC_MAIN_TITLE") == "$main" ]] || sc_fail "the main window changed while the second copy ran"
sc_answer "vokta"
sc_wait_exit
[[ $SC_EXIT == 0 ]] || sc_fail "the second copy ended with exit code $SC_EXIT"
SC_PID=$first
kill -0 "$first" 2>/dev/null || sc_fail "the first copy ended with the second"
[[ $(sc_find_window "$SC_MAIN_TITLE") == "$main" ]] || sc_fail "the first copy's main window is gone"
sc_find_window "vokta" >/dev/null && sc_fail "the refusal box is still shown"
sc_close_main

# Free again after a normal end, and after the holder was killed.
sc_start_main
sc_kill
sc_wait_exit
sc_wait_window_gone "$SC_MAIN_TITLE"
sc_start_main
sc_find_window "vokta" >/dev/null && sc_fail "refused although no copy runs"
sc_close_main
