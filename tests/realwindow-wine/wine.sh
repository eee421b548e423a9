# Helpers for the real-window tests of the Windows build: the helpers of
# tests/realwindow (lib.sh, roster.sh) with the program run under Wine, in a
# copy of the tests' Wine prefix of its own, on Xvfb under openbox. Source
# this file instead of lib.sh.
#
#   rw_wine_setup            rw_setup, the prefix copy, LANG=ja_JP.UTF-8
#   rw_start_display         Xvfb, and openbox on it unless RW_WINE_WM is
#                            "none" (bare Xvfb: Wine draws the frames)
#   rw_start PROGRAM [ARGS]  PROGRAM (an .exe) under Wine, in $RW_WORK
#   rw_close WID             the close box: Alt+F4 to the window, which the
#                            window manager (or, bare, Wine) turns into the
#                            window's close command
#   rw_answer TITLE [KEY]    presses KEY (Return) in the box or dialog TITLE
#                            until it is gone
#   rw_registry KEY          prints the key's "Name Value" pairs, decimal
#   rw_make_roster GENERATOR $RW_WORK/busyo.bin from make_sample_roster.exe
#
# Environment (CMake passes it): RW_WINE_RUN is tools/wine-run.sh,
# RW_WINE_TEMPLATE the folder of the prefix make_prefix.sh made.

# Wine starts its services in a fresh prefix copy: slower than a Linux start.
RW_TIMEOUT=${RW_TIMEOUT:-40}
RW_LIMIT=${RW_LIMIT:-150}
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/../realwindow/lib.sh"
source "$here/../realwindow/roster.sh"
RW_DIALOG_TITLE="開く"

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

# Under load a box may be mapped before Wine gives it the keyboard: the key
# goes to the box made active, again until the box is gone.
rw_answer() {
  local title=$1 key=${2:-Return} attempt wid deadline
  rw_wait_window "$title"
  for attempt in 1 2 3 4 5; do
    wid=$(rw_find_window "$title") || return 0
    sleep 0.3
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowfocus "$wid" >/dev/null 2>&1
    xdotool key "$key"
    deadline=$((SECONDS + 3))
    while ((SECONDS < deadline)); do
      if ! rw_find_window "$title" >/dev/null; then
        sleep 0.3  # the window below takes the keyboard back
        return 0
      fi
      sleep 0.1
    done
  done
  rw_fail "window \"$title\" did not go with $key"
}

rw_write_roster() {
  rw_click "$main" 456 284                    # Button3 "ファイル書き込み"
  rw_wait_window "vokta"
  sleep 0.3
  [[ -n ${1:-} ]] && rw_shot "$1"
  rw_answer "vokta"
}

rw_registry() {
  local name type value
  "$RW_WINE_RUN" "$RW_TMP/wine" reg query "$1" 2>/dev/null | tr -d '\r' |
    while read -r name type value; do
      [[ $type == REG_DWORD ]] && echo "$name $((value))"
    done
}

rw_make_roster() {
  (cd "$RW_WORK" && "$RW_WINE_RUN" "$RW_TMP/wine" "$1" busyo.bin) >/dev/null 2>&1 ||
    rw_fail "the sample roster generator failed"
  RW_ORIGINAL="$RW_TMP/original.bin"
  cp "$RW_WORK/busyo.bin" "$RW_ORIGINAL"
}

# The common dialog: the name typed key by key into its file name box,
# which has the focus when it opens, and confirmed.
rw_type_into_dialog() {
  rw_wait_window "$RW_DIALOG_TITLE"
  sleep 0.5
  xdotool windowactivate --sync "$RW_WINDOW" >/dev/null 2>&1
  xdotool type --delay 40 "$1"
  rw_answer "$RW_DIALOG_TITLE"
}

rw_open_roster() {
  rw_click "$main" 88 284                     # Button1 "ファイル読み込み"
  rw_type_into_dialog "busyo.bin"
}

rw_start_editing() {
  rw_wine_setup
  rw_start_display
  rw_make_roster "$2"
  rw_start "$1"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
  sleep 0.5
  rw_open_roster
}
