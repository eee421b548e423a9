# The Wine driver: vokta.exe under Wine in a copy of the tests' prefix, on
# its own Xvfb under openbox (bare with RW_WINE_WM=none), driven with
# xdotool; what only Windows knows of a window (its outer box, its
# controls' texts) is asked of Windows by window_facts.exe. README.md lists
# the verbs.
# Environment (CMake passes it): RW_WINE_RUN, RW_WINE_TEMPLATE (see
# tests/realwindow-wine/wine.sh), RW_WINDOW_FACTS, the window_facts.exe
# helper.
source "$(dirname "${BASH_SOURCE[0]}")/../../realwindow-wine/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

SC_PLATFORM=windows
SC_WM=${RW_WINE_WM:-openbox}
SC_FILE_DIALOG="開く"
SC_REGISTRY_KEY='HKCU\Software\QOV\VOKTA_E'

sc_begin() {
  rw_wine_setup
  rw_start_display
  SC_TMP=$RW_TMP SC_WORK=$RW_WORK
}

sc_make_roster() {
  (cd "$(dirname "$1")" && "$RW_WINE_RUN" "$RW_TMP/wine" "$SC_GENERATOR" "$(basename "$1")") >/dev/null 2>&1 ||
    sc_fail "the sample roster generator failed"
}

# Wine maps a window before it takes keys and clicks: a moment more.
sc_wait_window() {
  rw_wait_window "$@"
  SC_WINDOW=$RW_WINDOW
  sleep 0.3
}

sc_type() { xdotool type --delay 40 "$1" || sc_fail "typing $1 failed"; }

# Asks Windows a fact of the window titled $1 (see window_facts.cpp).
sc_window_fact() {
  [[ -n ${RW_WINDOW_FACTS:-} ]] || sc_fail "RW_WINDOW_FACTS does not name window_facts.exe"
  "$RW_WINE_RUN" "$RW_TMP/wine" "$RW_WINDOW_FACTS" "$2" "$1" 2>/dev/null | tr -d '\r'
}

# The outer box is Windows' own: a window manager's frame stands in for
# the Windows frame on screen, but the program places and stores this one.
sc_outer() {
  local title
  title=$(xdotool getwindowname "$1" 2>/dev/null) || sc_fail "window $1 has no title"
  SC_OUTER=$(sc_window_fact "$title" box)
  [[ -n $SC_OUTER ]] || sc_fail "Windows knows no window \"$title\""
}

# The system's boxes answer their buttons' access keys; OK is the default.
sc_press_button() {
  case $2 in
    はい) sc_answer "$1" y ;;
    いいえ) sc_answer "$1" n ;;
    OK) sc_answer "$1" Return ;;
    *) sc_fail "no button $2 in the box \"$1\"" ;;
  esac
}

sc_settings() {
  rw_registry "$SC_REGISTRY_KEY\\$1" | tr ' ' '=' | sort
}
