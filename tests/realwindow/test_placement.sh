#!/usr/bin/env bash
# Each window reopens where and as large as it was closed: the main window
# after the program is started again, the About box when it is opened again.
# Both start centred when nothing is stored.
#   test_placement.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_placement.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
hive="$XDG_CONFIG_HOME/vokta/registry.reg"

# Waits until window $1 has the geometry $2 (x y width height).
wait_geometry() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS < deadline)); do
    rw_geometry "$1"
    [[ "$RW_X $RW_Y $RW_W $RW_H" == "$2" ]] && return 0
    sleep 0.1
  done
  rw_fail "window $1 at $RW_X $RW_Y ${RW_W}x$RW_H, not at $2"
}

# The About button, 384,312 145 x 25 in the main window.
open_about() {
  xdotool mousemove --window "$main" 456 324 click 1
  rw_wait_window "About..."
  about=$RW_WINDOW
}

# Its OK button, 120,268 101 x 25 in the box.
press_ok() {
  xdotool mousemove --window "$about" 170 280 click 1
  rw_wait_window_gone "About..."
}

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
wait_geometry "$main" "363 314 553 395"

open_about
wait_geometry "$about" "468 361 344 302"
xdotool windowmove "$about" 40 60
wait_geometry "$about" "40 60 344 302"
press_ok
open_about
wait_geometry "$about" "40 60 344 302"
press_ok

xdotool windowmove "$main" 100 80 windowsize "$main" 600 450
wait_geometry "$main" "100 80 600 450"
rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
grep -q '"Left"=dword:00000064' "$hive" && grep -q '"Height"=dword:000001c2' "$hive" ||
  rw_fail "the main window's placement is not in the hive: $(cat "$hive")"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
wait_geometry "$main" "100 80 600 450"
open_about
wait_geometry "$about" "40 60 344 302"
press_ok
rw_close "$main"
rw_wait_exit 10
rw_log "ok"
