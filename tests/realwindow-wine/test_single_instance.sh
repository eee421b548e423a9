#!/usr/bin/env bash
# A second copy started while one runs shows the plain box "すでに起動して
# います" (captioned with the title "vokta"), ends with code 0 once it is
# answered, and leaves the first copy running, brought to the front: its
# window is the one Windows has in the foreground, though another program's
# had been before. That is checked on bare Xvfb (RW_WINE_WM=none), where
# Wine gives the focus itself: under a window manager Wine 8 follows the X
# focus, and passes no activation asked for by another process on to it.
#   test_single_instance.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_single_instance.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
first=$RW_PID

foreground() { "$RW_WINE_RUN" "$RW_TMP/wine" "$RW_WINDOW_TEXTS" --foreground 2>/dev/null | tr -d '\r'; }
# Another program's window is in the foreground when vokta.exe is started again.
("$RW_WINE_RUN" "$RW_TMP/wine" notepad) >"$RW_TMP/notepad.log" 2>&1 &
RW_PIDS+=("$!")
deadline=$((SECONDS + 30))
while [[ $(foreground) != Notepad$'\t'* ]] && ((SECONDS < deadline)); do sleep 0.3; done
[[ $(foreground) == Notepad$'\t'* ]] || rw_fail "the other program's window did not come to the foreground: $(foreground)"

rw_start "$program"
rw_wait_window "vokta"
sleep 0.3
rw_shot "$RW_TMP/second.png"
rw_answer "vokta"
rw_wait_exit 20
[[ $RW_EXIT == 0 ]] || rw_fail "the second copy ended with $RW_EXIT"
kill -0 "$first" 2>/dev/null || rw_fail "the first copy ended too"
rw_find_window "ヴォクタル" >/dev/null || rw_fail "the first copy's window is gone"
if [[ ${RW_WINE_WM:-openbox} == none ]]; then
  deadline=$((SECONDS + 10))
  while [[ $(foreground) != $'VoktaForm\tヴォクタル' ]] && ((SECONDS < deadline)); do sleep 0.2; done
  [[ $(foreground) == $'VoktaForm\tヴォクタル' ]] || rw_fail "the first copy's window is not in the foreground: $(foreground)"
fi
rw_log "ok"
