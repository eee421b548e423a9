# Helpers for the real-window tests: each test sources this file, starts its
# own Xvfb and its own vokta in a fresh temporary home, and everything it
# started is killed when the test exits. Every wait is bounded.
#
#   rw_setup                 temporary HOME, XDG dirs; traps cleanup
#   rw_start_xvfb            a private X server on a free display, and the
#                            window manager RW_WM names (openbox), if any
#   rw_start PROGRAM [ARGS]  starts the program (in $RW_WORK), sets RW_PID
#   rw_find_window TITLE     prints the id of a visible window titled TITLE
#   rw_wait_window TITLE     waits for a visible window titled TITLE
#                            (UTF-8); sets RW_WINDOW
#   rw_wait_window_gone TITLE
#   rw_geometry WID          the client area on the screen: sets RW_X RW_Y
#                            RW_W RW_H
#   rw_frame WID             the window manager's frame: sets RW_FRAME_LEFT
#                            RW_FRAME_RIGHT RW_FRAME_TOP RW_FRAME_BOTTOM (0
#                            without a window manager)
#   rw_outer WID             the outer box, frame included: sets RW_OUTER
#                            ("x y width height")
#   rw_click WID X Y         a left click at X,Y inside the window
#   rw_close WID             the close box: WM_DELETE_WINDOW
#   rw_wait_exit [SECONDS]   waits for the program to end; sets RW_EXIT
#   rw_shot FILE             a screenshot of the whole screen (PNG)
#   rw_fail MESSAGE          reports a failure and exits 1
# The rw_wait_* functions and rw_fail must run in the test's own shell (not
# inside $(...)), so that a failure ends the test.
#
# Environment: RW_WM_DELETE is the path of the wm_delete helper (CMake
# passes it); RW_WM=openbox runs the test under openbox; RW_SHOTS, when set,
# is a folder that keeps screenshots; RW_KEEP keeps the temporary folder;
# RW_SCREEN is the screen's size (1280x1024).
set -u

RW_TIMEOUT=${RW_TIMEOUT:-20}
# The whole test ends itself after this many seconds, before CTest's own
# timeout (90 s) could kill it without its cleanup.
RW_LIMIT=${RW_LIMIT:-75}
RW_PIDS=()
RW_PID=
RW_TMP=

rw_log() { printf '[%s] %s\n' "${RW_TEST_NAME:-realwindow}" "$*" >&2; }

rw_fail() {
  rw_log "FAIL: $*"
  RW_KEEP=1  # the temporary folder stays for a look: logs, screenshot
  if [[ -n ${DISPLAY:-} && -n $RW_TMP ]] && command -v import >/dev/null; then
    import -display "$DISPLAY" -window root "$RW_TMP/failure.png" 2>/dev/null &&
      rw_log "screenshot: $RW_TMP/failure.png"
  fi
  [[ -f $RW_TMP/program.log ]] && rw_log "program output: $(head -c 2000 "$RW_TMP/program.log")"
  exit 1
}

rw_cleanup() {
  local pid
  for pid in "${RW_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  sleep 0.2
  for pid in "${RW_PIDS[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${RW_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n $RW_TMP && -d $RW_TMP && -z ${RW_KEEP:-} ]]; then rm -rf "$RW_TMP"; fi
}

rw_setup() {
  RW_TEST_NAME=${RW_TEST_NAME:-$(basename "$0" .sh)}
  RW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vokta-rw.XXXXXX")
  export HOME="$RW_TMP/home" XDG_CONFIG_HOME="$RW_TMP/home/.config" XDG_RUNTIME_DIR="$RW_TMP/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$RW_TMP/work"
  chmod 700 "$XDG_RUNTIME_DIR"
  RW_WORK="$RW_TMP/work"
  unset FLTK_SCHEME
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  trap rw_cleanup EXIT
  trap 'rw_log "stopped (signal or the ${RW_LIMIT}s limit)"; exit 1' INT TERM
  # The watchdog takes its sleep with it when cleanup stops it.
  (
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "$RW_LIMIT" &
    sleeper=$!
    wait "$sleeper" && kill -TERM $$
  ) >/dev/null 2>&1 &
  RW_PIDS+=($!)
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || rw_fail "$tool is not installed"
  done
}

# Xvfb picks a free display itself and writes its number to a pipe.
rw_start_xvfb() {
  local fifo="$RW_TMP/displayfd" number=
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${RW_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$fifo" >"$RW_TMP/xvfb.log" 2>&1 &
  RW_PIDS+=($!)
  read -r -t "$RW_TIMEOUT" number <"$fifo" || rw_fail "Xvfb did not start (see $RW_TMP/xvfb.log)"
  [[ -n $number ]] || rw_fail "Xvfb gave no display number"
  export DISPLAY=":$number"
  rw_log "Xvfb on $DISPLAY"
  [[ -n ${RW_WM:-} ]] && rw_start_wm
  return 0
}

# The window manager, with its settings in the test's own HOME; ready once
# it has claimed the screen (an EWMH manager sets _NET_SUPPORTING_WM_CHECK).
rw_start_wm() {
  local deadline=$((SECONDS + RW_TIMEOUT))
  command -v "$RW_WM" >/dev/null || rw_fail "$RW_WM is not installed"
  "$RW_WM" >"$RW_TMP/wm.log" 2>&1 &
  RW_WM_PID=$!
  RW_PIDS+=("$RW_WM_PID")
  while ((SECONDS < deadline)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && {
      rw_wait_wm_answers "$deadline"
      rw_log "$RW_WM runs"
      return 0
    }
    sleep 0.1
  done
  rw_fail "$RW_WM did not start (see $RW_TMP/wm.log)"
}

# Waits, until the deadline $1 (in SECONDS), for the window manager to answer
# requests. A manager that has claimed the screen may still be starting:
# openbox can then sit idle with the requests it has already read, a program's
# first map among them, until some later event wakes it. It is asked to add a
# desktop and to take it away again; each request repeated is such an event.
rw_wait_wm_answers() {
  local deadline=$1 count
  until count=$(xdotool get_num_desktops 2>/dev/null); do
    ((SECONDS < deadline)) || rw_fail "the window manager gives no desktop count (see $RW_TMP/wm.log)"
    sleep 0.1
  done
  rw_wm_sets_desktops "$((count + 1))" "$deadline" && rw_wm_sets_desktops "$count" "$deadline" ||
    rw_fail "the window manager answers no request (see $RW_TMP/wm.log)"
}

rw_wm_sets_desktops() {
  while ((SECONDS < $2)); do
    xdotool set_num_desktops "$1" 2>/dev/null
    sleep 0.1
    [[ $(xdotool get_num_desktops 2>/dev/null) == "$1" ]] && return 0
  done
  return 1
}

rw_start() {
  local program=$1
  shift
  # The program runs in $RW_WORK: a relative path is taken from here.
  [[ $program == */* && $program != /* ]] && program="$PWD/$program"
  (cd "$RW_WORK" && exec "$program" "$@") >"$RW_TMP/program.log" 2>&1 &
  RW_PID=$!
  RW_PIDS+=("$RW_PID")
  rw_log "started $program (pid $RW_PID)"
}

# xdotool's search by name takes a pattern, and matches parts of a name:
# list the visible windows and compare each name whole.
# A window vanishing meanwhile can cut xdotool's search short, so a search
# that finds nothing is tried twice more.
rw_find_window() {
  local title=$1 wid try
  for try in 1 2 3; do
    for wid in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [[ $(xdotool getwindowname "$wid" 2>/dev/null) == "$title" ]]; then
        echo "$wid"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}

rw_wait_window() {
  local title=$1 deadline=$((SECONDS + ${2:-$RW_TIMEOUT})) wid
  RW_WINDOW=
  while ((SECONDS < deadline)); do
    if wid=$(rw_find_window "$title"); then
      RW_WINDOW=$wid
      return 0
    fi
    if [[ -n $RW_PID ]] && ! kill -0 "$RW_PID" 2>/dev/null; then
      rw_fail "the program ended before its window \"$title\" appeared: $(cat "$RW_TMP/program.log")"
    fi
    sleep 0.1
  done
  rw_log "named top-level windows: $(xwininfo -root -children 2>/dev/null | grep '"')"
  rw_log "window manager's output: $(head -c 2000 "$RW_TMP/wm.log" 2>/dev/null)"
  rw_fail "no visible window \"$title\" within ${2:-$RW_TIMEOUT}s"
}

rw_wait_window_gone() {
  local title=$1 deadline=$((SECONDS + ${2:-$RW_TIMEOUT}))
  while ((SECONDS < deadline)); do
    rw_find_window "$title" >/dev/null || return 0
    sleep 0.1
  done
  rw_fail "window \"$title\" still shown after ${2:-$RW_TIMEOUT}s"
}

# xwininfo, not xdotool: xdotool adds a window manager's frame offset to a
# reparented window's position.
rw_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || rw_fail "no geometry for window $1"
  RW_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  RW_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  RW_W=$(sed -n 's/^ *Width: *//p' <<<"$info")
  RW_H=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# rw_expect_centred OVER WINDOW WHAT: WINDOW's centre lies within 20 px
# across and 30 px down of OVER's, as a box centred on its owner does (a
# window manager's frame shifts it by its title bar).
rw_expect_centred() {
  local over_cx over_cy cx cy
  rw_geometry "$1"
  over_cx=$((RW_X + RW_W / 2)) over_cy=$((RW_Y + RW_H / 2))
  rw_geometry "$2"
  cx=$((RW_X + RW_W / 2)) cy=$((RW_Y + RW_H / 2))
  ((over_cx - cx < 20 && cx - over_cx < 20 && over_cy - cy < 30 && cy - over_cy < 30)) ||
    rw_fail "$3 ($RW_X,$RW_Y ${RW_W}x$RW_H, centre $cx,$cy) is not centred on window $1 (centre $over_cx,$over_cy)"
}

rw_frame() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.*= *//p')
  [[ -n $extents ]] || extents="0, 0, 0, 0"
  IFS=', ' read -r RW_FRAME_LEFT RW_FRAME_RIGHT RW_FRAME_TOP RW_FRAME_BOTTOM <<<"$extents"
}

rw_outer() {
  rw_geometry "$1"
  rw_frame "$1"
  RW_OUTER="$((RW_X - RW_FRAME_LEFT)) $((RW_Y - RW_FRAME_TOP)) $((RW_W + RW_FRAME_LEFT + RW_FRAME_RIGHT))"
  RW_OUTER+=" $((RW_H + RW_FRAME_TOP + RW_FRAME_BOTTOM))"
}

# The close box: xdotool 3's "windowclose" destroys the window outright and
# "windowkill" kills the client; neither is what a close box does. The
# wm_delete helper (built with the tests) sends the WM_DELETE_WINDOW message
# a window manager sends.
rw_close() {
  [[ -x ${RW_WM_DELETE:-} ]] || rw_fail "RW_WM_DELETE does not name the wm_delete helper"
  "$RW_WM_DELETE" "$1" || rw_fail "WM_DELETE_WINDOW to $1 failed"
}

rw_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1 || rw_fail "click at $2,$3 in window $1 failed"
  sleep 0.2
}

rw_wait_exit() {
  local deadline=$((SECONDS + ${1:-$RW_TIMEOUT}))
  RW_EXIT=
  while ((SECONDS < deadline)); do
    if ! kill -0 "$RW_PID" 2>/dev/null; then
      RW_EXIT=0
      wait "$RW_PID" || RW_EXIT=$?
      return 0
    fi
    sleep 0.1
  done
  rw_fail "the program did not end within ${1:-$RW_TIMEOUT}s"
}

rw_shot() {
  import -display "$DISPLAY" -window root "$1" || rw_fail "screenshot $1 failed"
  if [[ -n ${RW_SHOTS:-} ]]; then mkdir -p "$RW_SHOTS" && cp "$1" "$RW_SHOTS/"; fi
}
