#!/usr/bin/env bash
# Only one vokta runs at a time: a second start shows "すでに起動しています"
# in a box captioned "vokta" and ends with exit code 0 once it is answered,
# leaving the first untouched but brought to the front: its main window is
# the active one (the window manager's, or on a bare server the one with
# the keyboard), though another program's window had been active before.
# After the first has ended, closed or killed, vokta starts again.
#   test_single_instance.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_single_instance.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb

# Starts vokta and waits for its main window; sets RW_PID and main.
start_first() {
  rw_start "$program"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
}

# The window that has the keyboard: the window manager's active window, or
# on a bare server the X focus.
active_window() {
  if [[ -n ${RW_WM:-} ]]; then xdotool getactivewindow 2>/dev/null; else xdotool getwindowfocus 2>/dev/null; fi
}

start_first
first=$RW_PID

# Another program's window is the active one when vokta is started again.
xmessage -name other "another program" &
RW_PIDS+=("$!")
rw_wait_window "other"
other=$RW_WINDOW
if [[ -n ${RW_WM:-} ]]; then xdotool windowactivate --sync "$other"; else xdotool windowfocus --sync "$other"; fi
[[ $(active_window) == "$other" ]] || rw_fail "the other program's window did not become active"

# The second copy: its own log, and RW_PID pointed at it while it is awaited.
(cd "$RW_WORK" && exec "$program") >"$RW_TMP/second.log" 2>&1 &
second=$!
RW_PIDS+=("$second")
rw_wait_window "vokta"
box=$RW_WINDOW
rw_shot "$RW_TMP/refusal.png"
[[ $(rw_find_window "ヴォクタル") == "$main" ]] || rw_fail "the main window changed while the second copy ran"

xdotool windowfocus --sync "$box" key Return
RW_PID=$second
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "second copy exit code $RW_EXIT: $(cat "$RW_TMP/second.log")"
RW_PID=$first
kill -0 "$first" 2>/dev/null || rw_fail "the first copy ended with the second"
[[ $(rw_find_window "ヴォクタル") == "$main" ]] || rw_fail "the first copy's main window is gone"
rw_find_window "vokta" >/dev/null && rw_fail "the refusal box is still shown"
deadline=$((SECONDS + 5))
while [[ $(active_window) != "$main" ]] && ((SECONDS < deadline)); do sleep 0.1; done
[[ $(active_window) == "$main" ]] || rw_fail "the first copy's window is not the active one: $(active_window)"

rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "first copy exit code $RW_EXIT"

# Free again after a normal end, and after the holder was killed.
start_first
kill -KILL "$RW_PID"
rw_wait_exit 10
start_first
rw_find_window "vokta" >/dev/null && rw_fail "refused although no copy runs"
rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT after a start that followed a killed copy"
rw_log "ok"
