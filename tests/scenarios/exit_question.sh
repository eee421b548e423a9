# Button4 "終了" asks "作業を終了しますか？" in the box "終了", which has no
# Cancel: Escape and its close box leave it shown (Wine's box closes on
# Escape, and the program goes on). いいえ leaves the program
# running with its main window; asked again, Return answers はい, which has
# the focus, and the program ends with exit code 0, having stored the main
# window's outer box as its placement.
sc_begin
sc_start_main

sc_click "$main" 88 324                     # Button4 "終了"
sc_wait_window "終了"
box=$SC_WINDOW
sc_shot "$SC_TMP/question.png"
sc_focus "$box"
sc_key Escape
if sc_platform linux; then
  sc_close "$box"
  sleep 0.5                                 # what would take it away has had its moment
  [[ $(sc_find_window "終了") == "$box" ]] || sc_fail "Escape or the close box took the question away"
else
  # Wine's own box takes Escape for an answer, as Windows' does not; it
  # must not be taken for Yes.
  sleep 1
  kill -0 "$SC_PID" 2>/dev/null || sc_fail "Escape ended the program"
  sc_find_window "終了" >/dev/null || sc_click "$main" 88 324
fi
sc_press_button "終了" いいえ
sleep 0.3
kill -0 "$SC_PID" 2>/dev/null || sc_fail "the program ended although the answer was No"
[[ $(sc_find_window "$SC_MAIN_TITLE") == "$main" ]] || sc_fail "the main window is gone after No"

sc_outer "$main"
read -r left top width height <<<"$SC_OUTER"
sc_click "$main" 88 324
sc_answer "終了" Return
sc_wait_exit
[[ $SC_EXIT == 0 ]] || sc_fail "exit code $SC_EXIT after Yes"
sc_find_window "$SC_MAIN_TITLE" >/dev/null && sc_fail "the main window is still shown after Yes"
sc_expect_settings UNIT1 "Left=$left" "Top=$top" "Width=$width" "Height=$height"
