# Only one vokta runs at a time: a second start shows "すでに起動しています"
# in a box captioned "vokta" and ends with exit code 0 once it is answered,
# leaving the first untouched but brought to the front: its window is the
# one the user works in, though another program's was when vokta was
# started again. After the first has ended, closed or killed, vokta starts
# again.
sc_begin
sc_start_main
first=$SC_PID
sc_other_window
[[ $(sc_active_title) == "$SC_OTHER_TITLE" ]] || sc_fail "the other program's window is not the active one"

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
# Under a window manager Wine 8 follows the X focus, and passes no
# activation another process asks for on to it: Windows' own is checked on
# bare Xvfb (realwindow-wine.single_instance_bare).
if ! sc_platform windows || [[ $SC_WM == none ]]; then
  deadline=$((SECONDS + 10))
  while [[ $(sc_active_title) != "$SC_MAIN_TITLE" ]] && ((SECONDS < deadline)); do sleep 0.1; done
  [[ $(sc_active_title) == "$SC_MAIN_TITLE" ]] || sc_fail "the first copy's window is not the active one: $(sc_active_title)"
fi
sc_close_main

# Free again after a normal end, and after the holder was killed.
sc_start_main
sc_kill
sc_wait_exit
sc_wait_window_gone "$SC_MAIN_TITLE"
sc_start_main
sc_find_window "vokta" >/dev/null && sc_fail "refused although no copy runs"
sc_close_main
