# The Wine driver: vokta.exe under Wine in a copy of the tests' prefix, on
# its own Xvfb under openbox (bare with RW_WINE_WM=none), driven with
# xdotool; what only Windows knows of a window (its outer box, its
# controls' texts) is asked of Windows by window_facts.exe. README.md lists
# the verbs.
# Environment (CMake passes it): RW_WINE_RUN, RW_WINE_TEMPLATE (see
# tests/realwindow-wine/wine.sh), RW_WINDOW_FACTS, the window_facts.exe
# helper; RW_TOOL, vokta-roster.exe.
source "$(dirname "${BASH_SOURCE[0]}")/../../realwindow-wine/wine.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

SC_TYPE_DELAY=40
SC_PLATFORM=windows
SC_WM=${RW_WINE_WM:-openbox}
SC_FILE_DIALOG="開く"
SC_REGISTRY_KEY='HKCU\Software\QOV\VOKTA_E'

sc_begin() {
  rw_wine_setup
  rw_start_display
  SC_TMP=$RW_TMP SC_WORK=$RW_WORK
}

# The screen's resolution the next start takes: the prefix's LogPixels.
sc_set_dpi() {
  local key
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    sc_windows_command reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
      sc_fail "setting LogPixels failed"
  done
}

# PATH as a person types it into the program: an absolute path on Wine's
# drive Z:, which is /, with backslashes.
sc_native_path() {
  local path=$1
  [[ $path == /* ]] && path="Z:$path"
  printf '%s' "${path//\//\\}"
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

# Windows only: a Windows command (reg, cmd, ...) run in the scenario's
# prefix.
sc_windows_command() { "$RW_WINE_RUN" "$RW_TMP/wine" "$@"; }

# The build's vokta-roster.exe in the scenario's prefix, as another program
# beside the window.
sc_tool() {
  [[ -n ${RW_TOOL:-} ]] || sc_fail "RW_TOOL does not name vokta-roster.exe"
  sc_windows_command "$RW_TOOL" "$@" >"$SC_TMP/tool.log" 2>&1
}

# Asks Windows a fact of the window titled $1 (see window_facts.cpp).
sc_window_fact() {
  [[ -n ${RW_WINDOW_FACTS:-} ]] || sc_fail "RW_WINDOW_FACTS does not name window_facts.exe"
  sc_windows_command "$RW_WINDOW_FACTS" "$2" "$1" 2>/dev/null | tr -d '\r'
}

# The outer box is Windows' own: a window manager's frame stands in for
# the Windows frame on screen, but the program places and stores this one.
sc_outer() {
  local title
  title=$(xdotool getwindowname "$1" 2>/dev/null) || sc_fail "window $1 has no title"
  SC_OUTER=$(sc_window_fact "$title" box)
  [[ -n $SC_OUTER ]] || sc_fail "Windows knows no window \"$title\""
}

# Windows only: the class and text of each control of the window TITLE,
# "CLASS<TAB>TEXT" lines. (FLTK's controls are no windows of their own; a
# screen reader reads them over AT-SPI, tests/realwindow/test_screen_reader.sh.)
sc_control_texts() { sc_window_fact "$1" texts; }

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

# Another program's window, in the foreground: Wine's notepad.
sc_other_window() {
  SC_OTHER_TITLE=
  sc_spawn notepad "$RW_WINE_RUN" "$RW_TMP/wine" notepad
  local deadline=$((SECONDS + RW_TIMEOUT))
  while [[ $(sc_window_fact - class-of-foreground) != Notepad ]] && ((SECONDS < deadline)); do sleep 0.3; done
  [[ $(sc_window_fact - class-of-foreground) == Notepad ]] || sc_fail "notepad did not come to the foreground"
  SC_OTHER_TITLE=$(sc_active_title)
}

# The title of the window Windows has in the foreground.
sc_active_title() { sc_window_fact - foreground; }

sc_put_setting() {
  sc_windows_command reg add "$SC_REGISTRY_KEY\\$1" /v "$2" /t REG_DWORD /d "$3" /f >/dev/null 2>&1 ||
    sc_fail "storing $2 failed"
}

