#!/usr/bin/env bash
# The input method is opened once a run: the local Compose table, which
# costs some 60 M instructions to parse, is read once, however often the
# file dialog and the message box after it open and close (FLTK would open
# an input method again when a window of its ends, and when one gains the
# keyboard).
#   test_input_method_once.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_input_method_once.sh PATH-TO-VOKTA}
command -v strace >/dev/null || rw_fail "strace is not installed"

rw_setup
rw_start_xvfb
opens="$RW_TMP/opens"
rw_start strace -f -qq -e trace=open,openat -o "$opens" "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW

for round in 1 2 3; do
  rw_click "$main" 88 284                   # Button1 "ファイル読み込み"
  rw_wait_window "ファイルを開く"
  xdotool key Escape                        # cancelled: the empty name fails to load
  rw_wait_window "vokta"
  xdotool key Return
  rw_wait_window_gone "vokta"
done
rw_close "$main"
rw_wait_exit 20
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
# Each local input method looks for the user's own table first, once,
# then opens the system's twice (its cache's check, then the parse).
reads=$(grep -c "\"$HOME/.XCompose\"" "$opens")
((reads == 1)) || rw_fail "the input method was opened $reads times: $(grep -c '/Compose"' "$opens") opens of the Compose table"
rw_log "ok"
