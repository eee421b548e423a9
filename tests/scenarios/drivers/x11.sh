# The verbs both drivers do alike, over the platform helpers' rw_* functions
# (tests/realwindow/lib.sh, which tests/realwindow-wine/wine.sh adapts to
# Wine): X windows found, keyed, clicked and measured with xdotool,
# xwininfo and ImageMagick. A driver sources its platform's helpers, then
# this file, then sets what differs.

sc_log() { rw_log "$@"; }
sc_fail() { rw_fail "$@"; }

sc_start() {
  rw_start "$SC_PROGRAM" "$@"
  SC_PID=$RW_PID
}

# The program killed, as a crash ends it: no chance to clean up.
sc_kill() { kill -KILL "$SC_PID" 2>/dev/null || sc_fail "the program $SC_PID could not be killed"; }

sc_find_window() { rw_find_window "$1"; }
sc_wait_window_gone() { rw_wait_window_gone "$@"; }
# Without a window manager nothing hands the keyboard over: the window
# takes it directly.
sc_focus() {
  if [[ $SC_WM == none ]]; then
    xdotool windowfocus --sync "$1" >/dev/null 2>&1
  else
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1
  fi
}

sc_key() { xdotool key "$@" || sc_fail "keys $* failed"; }
sc_click() { rw_click "$@"; }
sc_close() { rw_close "$1"; }

sc_wait_exit() {
  RW_PID=$SC_PID
  rw_wait_exit "$@"
  SC_EXIT=$RW_EXIT
}

sc_client() {
  rw_geometry "$1"
  SC_X=$RW_X SC_Y=$RW_Y SC_W=$RW_W SC_H=$RW_H
}

sc_shot() { rw_shot "$1"; }

sc_window_shot() {
  import -display "$DISPLAY" -window "$1" "$2" || sc_fail "no screenshot of window $1"
}
