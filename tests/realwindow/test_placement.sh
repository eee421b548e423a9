#!/usr/bin/env bash
# Each window reopens where and as large as it was closed: the main window
# after the program is started again, the About box when it is opened again.
# Both start centred when nothing is stored. Places and sizes are outer
# boxes, a window manager's frame included; the About box's client area is
# 344 x 302 with or without one.
#   test_placement.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_placement.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
hive="$XDG_CONFIG_HOME/vokta/registry.reg"

# Waits until window $1's outer box is $2 (x y width height).
wait_geometry() {
  local deadline=$((SECONDS + 5))
  while ((SECONDS < deadline)); do
    rw_outer "$1"
    [[ $RW_OUTER == "$2" ]] && return 0
    sleep 0.1
  done
  rw_fail "window $1 at $RW_OUTER (outer), not at $2"
}

# The About button, 384,312 145 x 25 in the main window. Sets about, and
# about_size, its outer size: the client area 344 x 302 and the frame.
open_about() {
  xdotool mousemove --window "$main" 456 324 click 1
  rw_wait_window "About..."
  about=$RW_WINDOW
  rw_frame "$about"
  about_size="$((344 + RW_FRAME_LEFT + RW_FRAME_RIGHT)) $((302 + RW_FRAME_TOP + RW_FRAME_BOTTOM))"
}

# xdotool moves and sizes the client area; prints the outer box that gives
# for window $1 at client position $2 $3 with outer size $4 $5.
outer_at() {
  rw_frame "$1"
  echo "$(($2 - RW_FRAME_LEFT)) $(($3 - RW_FRAME_TOP)) $4 $5"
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
read -r width height <<<"$about_size"
wait_geometry "$about" "$(((1280 - width) / 2)) $(((1024 - height) / 2)) $about_size"
rw_geometry "$about"
[[ "$RW_W $RW_H" == "344 302" ]] || rw_fail "the About box's client area is ${RW_W}x$RW_H, not 344x302"
about_moved=$(outer_at "$about" 40 60 $about_size)
xdotool windowmove "$about" 40 60
wait_geometry "$about" "$about_moved"
press_ok
open_about
wait_geometry "$about" "$about_moved"
press_ok

rw_frame "$main"
main_moved=$(outer_at "$main" 100 80 $((600 + RW_FRAME_LEFT + RW_FRAME_RIGHT)) $((450 + RW_FRAME_TOP + RW_FRAME_BOTTOM)))
xdotool windowmove "$main" 100 80 windowsize "$main" 600 450
wait_geometry "$main" "$main_moved"
rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
read -r left top width height <<<"$main_moved"
grep -q "\"Left\"=dword:$(printf %08x "$left")" "$hive" && grep -q "\"Height\"=dword:$(printf %08x "$height")" "$hive" ||
  rw_fail "the main window's placement $main_moved is not in the hive: $(cat "$hive")"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
wait_geometry "$main" "$main_moved"
open_about
wait_geometry "$about" "$about_moved"
press_ok
rw_close "$main"
rw_wait_exit 10
rw_log "ok"
