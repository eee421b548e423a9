# Helpers for the real-window tests of the Windows build: the helpers of
# tests/realwindow/lib.sh with the program run under Wine, in a copy of the
# tests' Wine prefix of its own, on Xvfb under openbox. Source this file
# instead of lib.sh; the scenarios' Wine driver is built on it.
#
#   rw_wine_setup            rw_setup, the prefix copy, LANG=ja_JP.UTF-8
#   rw_start_display         Xvfb, and openbox on it unless RW_WINE_WM is
#                            "none" (bare Xvfb: Wine draws the frames)
#   rw_start PROGRAM [ARGS]  PROGRAM (an .exe) under Wine, in $RW_WORK
#   rw_close WID             the close box: Alt+F4 to the window, which the
#                            window manager (or, bare, Wine) turns into the
#                            window's close command
#   rw_registry KEY          prints the key's "Name Value" pairs, decimal
#
# Environment (CMake passes it): RW_WINE_RUN is tools/wine-run.sh,
# RW_WINE_TEMPLATE the folder of the prefix make_prefix.sh made.

# Wine starts its services in a fresh prefix copy: slower than a Linux start.
RW_TIMEOUT=${RW_TIMEOUT:-40}
RW_LIMIT=${RW_LIMIT:-150}
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../realwindow/lib.sh"

# A failure says whether the window manager was still there: without it no
# window has the focus the keys are typed into.
eval "$(declare -f rw_fail | sed '1s/rw_fail/rw_lib_fail/')"
rw_fail() {
  if [[ -n ${RW_WM_PID:-} ]] && ! kill -0 "$RW_WM_PID" 2>/dev/null; then
    rw_log "openbox is no longer running: $(head -c 500 "$RW_TMP/wm.log")"
  fi
  rw_lib_fail "$@"
}

rw_wine_cleanup() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && wineserver -k 2>/dev/null
  rw_cleanup
}

rw_wine_setup() {
  rw_setup
  trap rw_wine_cleanup EXIT
  [[ -x ${RW_WINE_RUN:-} ]] || rw_fail "RW_WINE_RUN does not name tools/wine-run.sh"
  [[ -e ${RW_WINE_TEMPLATE:-}/prefix/.fonts-mapped ]] || rw_fail "no test prefix in ${RW_WINE_TEMPLATE:-}"
  command -v openbox >/dev/null || rw_fail "openbox is not installed"
  # Wine never writes the programs' files: they are linked, the registry
  # files copied.
  mkdir -p "$RW_TMP/wine"
  cp -al "$RW_WINE_TEMPLATE/prefix" "$RW_TMP/wine/prefix" || rw_fail "copying the prefix failed"
  local hive
  for hive in "$RW_TMP"/wine/prefix/*.reg; do cp --remove-destination "$RW_WINE_TEMPLATE/prefix/${hive##*/}" "$hive"; done
  export WINEPREFIX="$RW_TMP/wine/prefix"
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
}

rw_start_display() {
  [[ ${RW_WINE_WM:-openbox} == none ]] || RW_WM=openbox
  rw_start_xvfb
}

rw_start() {
  local program=$1
  shift
  [[ $program == */* && $program != /* ]] && program="$PWD/$program"
  (cd "$RW_WORK" && exec "$RW_WINE_RUN" "$RW_TMP/wine" "$program" "$@") >>"$RW_TMP/program.log" 2>&1 &
  RW_PID=$!
  RW_PIDS+=("$RW_PID")
  rw_log "started $program under Wine (pid $RW_PID)"
}

rw_close() {
  if [[ ${RW_WINE_WM:-openbox} == none ]]; then
    xdotool windowfocus --sync "$1" >/dev/null 2>&1 || rw_fail "window $1 cannot take the focus"
  else
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || rw_fail "window $1 cannot be activated"
  fi
  xdotool key --clearmodifiers alt+F4 || rw_fail "Alt+F4 to window $1 failed"
}

rw_registry() {
  local name type value
  "$RW_WINE_RUN" "$RW_TMP/wine" reg query "$1" 2>/dev/null | tr -d '\r' |
    while read -r name type value; do
      [[ $type == REG_DWORD ]] && echo "$name $((value))"
    done
}
