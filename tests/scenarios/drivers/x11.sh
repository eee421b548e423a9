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

# A helper program (an input method server, ...) that runs until the
# scenario ends; its output goes to $SC_TMP/NAME.log.
sc_spawn() {
  local name=$1
  shift
  "$@" >"$SC_TMP/$name.log" 2>&1 &
  RW_PIDS+=($!)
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

# TEXT typed key by key, SC_TYPE_DELAY ms apart. xdotool types a character
# the keyboard map lacks (Japanese) on a key it maps for that moment: the
# program must read the key before the map is put back, so those take
# longer.
sc_type() {
  local delay=$SC_TYPE_DELAY
  [[ $1 == *[![:ascii:]]* ]] && delay=150
  xdotool type --delay "$delay" "$1" || sc_fail "typing $1 failed"
}

sc_key() { xdotool key "$@" || sc_fail "keys $* failed"; }
sc_click() { rw_click "$@"; }
sc_close() { rw_close "$1"; }

sc_wait_exit() {
  RW_PID=$SC_PID
  rw_wait_exit "$@"
  SC_EXIT=$RW_EXIT
}

# A window moved (its client area to X Y) and sized (its client area to W H)
# as a person drags its frame; the window manager and the program may take
# a moment: wait for what must follow.
sc_move() { xdotool windowmove "$1" "$2" "$3" || sc_fail "moving window $1 failed"; }
sc_resize() { xdotool windowsize "$1" "$2" "$3" || sc_fail "sizing window $1 failed"; }

sc_client() {
  rw_geometry "$1"
  SC_X=$RW_X SC_Y=$RW_Y SC_W=$RW_W SC_H=$RW_H
}

sc_expect_centred() { rw_expect_centred "$@"; }

sc_shot() { rw_shot "$1"; }

sc_program_output() { cat "$RW_TMP/program.log" 2>/dev/null; }

# A dropped list is a top-level window of its own, mapped while it is open,
# as wide as the list's box.
sc_dropped_list_height() {
  local width=$1 wid info
  for wid in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    info=$(xwininfo -id "$wid" 2>/dev/null) || continue
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    [[ $(sed -n 's/^ *Width: *//p' <<<"$info") == "$width" ]] || continue
    sed -n 's/^ *Height: *//p' <<<"$info"
    return 0
  done
}

sc_window_shot() {
  import -display "$DISPLAY" -window "$1" "$2" || sc_fail "no screenshot of window $1"
}

# A drop on window $1, as a file manager makes one over XDND (Wine turns it
# into WM_DROPFILES): each further argument an absolute path, sent as its
# file: address, or anything else, sent as it is.
sc_drop() {
  local wid=$1 item list=
  shift
  [[ -x ${RW_XDND_DROP:-} ]] || sc_fail "RW_XDND_DROP does not name the xdnd_drop helper"
  for item in "$@"; do
    [[ $item == /* ]] && item="file://$(sed 's/%/%25/g; s/ /%20/g' <<<"$item")"
    list+="$item"$'\r\n'
  done
  "$RW_XDND_DROP" "$wid" "$list" || sc_fail "window $wid did not take the drop of $*"
}

