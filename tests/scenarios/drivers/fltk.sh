# The FLTK driver: the Linux vokta on its own Xvfb, bare or under the window
# manager RW_WM names (openbox), driven with xdotool. It knows how to start
# the program, find its windows, send keys and clicks, read the settings it
# stores and take screenshots; README.md lists the verbs.
# Environment (CMake passes it): RW_WM_DELETE, the wm_delete helper; RW_WM;
# RW_TOOL, vokta-roster.
source "$(dirname "${BASH_SOURCE[0]}")/../../realwindow/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

SC_TYPE_DELAY=20
SC_PLATFORM=linux
SC_WM=${RW_WM:+openbox}
SC_WM=${SC_WM:-none}
SC_FILE_DIALOG="ファイルを開く"
SC_HIVE_KEY='HKEY_LOCAL_MACHINE\SOFTWARE\QOV\VOKTA_E'

sc_begin() {
  rw_setup
  rw_start_xvfb
  SC_TMP=$RW_TMP SC_WORK=$RW_WORK
}

# The screen's resolution the next start takes: the Xft.dpi resource.
sc_set_dpi() {
  command -v xrdb >/dev/null || sc_fail "xrdb is not installed"
  echo "Xft.dpi: $1" | xrdb -nocpp -merge || sc_fail "xrdb failed"
}

# PATH as a person types it into the program.
sc_native_path() { printf '%s' "$1"; }

# The build's vokta-roster, as another program beside the window.
sc_tool() {
  [[ -n ${RW_TOOL:-} ]] || sc_fail "RW_TOOL does not name vokta-roster"
  "$RW_TOOL" "$@" >"$SC_TMP/tool.log" 2>&1
}

sc_make_roster() {
  "$SC_GENERATOR" "$1" >/dev/null || sc_fail "the sample roster generator failed"
}

sc_wait_window() {
  rw_wait_window "$@"
  SC_WINDOW=$RW_WINDOW
}

# The outer box is the window manager's frame around the client area.
sc_outer() {
  rw_outer "$1"
  SC_OUTER=$RW_OUTER
}

# The box's buttons are 75 x 23 with 6 between, centred 12 above its
# bottom: はい first, いいえ second; OK alone.
sc_press_button() {
  local title=$1 label=$2 wid x
  sc_wait_window "$title"
  wid=$SC_WINDOW
  rw_geometry "$wid"
  case $label in
    はい) x=$(((RW_W - 156) / 2 + 37)) ;;
    いいえ) x=$(((RW_W - 156) / 2 + 81 + 37)) ;;
    OK) x=$((RW_W / 2)) ;;
    *) sc_fail "no button $label in the box \"$title\"" ;;
  esac
  rw_click "$wid" "$x" $((RW_H - 12 - 12))
  sc_wait_window_gone "$title"
}

# The settings live in the hive file $XDG_CONFIG_HOME/vokta/registry.reg.
sc_settings() {
  local hive="$XDG_CONFIG_HOME/vokta/registry.reg" key="[$SC_HIVE_KEY\\$1]" line in_key=
  [[ -f $hive ]] || return 0
  while IFS= read -r line; do
    line=${line%$'\r'}
    if [[ $line == \[* ]]; then
      [[ $line == "$key" ]] && in_key=1 || in_key=
    elif [[ -n $in_key && $line =~ ^\"([^\"]+)\"=dword:([0-9a-fA-F]{8})$ ]]; then
      echo "${BASH_REMATCH[1]}=$((16#${BASH_REMATCH[2]}))"
    fi
  done <"$hive" | sort
}

# Another program's window, made the active one; SC_OTHER_TITLE is its title.
sc_other_window() {
  SC_OTHER_TITLE=other
  sc_spawn other xmessage -name "$SC_OTHER_TITLE" "another program"
  sc_wait_window "$SC_OTHER_TITLE"
  sc_focus "$SC_WINDOW"
}

# The title of the window the user works in: the window manager's active
# one, or on a bare server the one with the keyboard.
sc_active_title() {
  local wid
  if [[ $SC_WM == none ]]; then wid=$(xdotool getwindowfocus 2>/dev/null); else wid=$(xdotool getactivewindow 2>/dev/null); fi
  [[ -n $wid ]] && xdotool getwindowname "$wid" 2>/dev/null
}

# A stored value replaced, as a previous run could have left it; the hive
# file keeps its own permissions.
sc_put_setting() {
  local hive="$XDG_CONFIG_HOME/vokta/registry.reg" changed
  changed=$(SC_KEY="[$SC_HIVE_KEY\\$1]" SC_NAME="\"$2\"" SC_VALUE="$(printf %08x "$3")" awk '
    /^\[/ { inKey = $0 == ENVIRON["SC_KEY"] }
    inKey && index($0, ENVIRON["SC_NAME"] "=dword:") == 1 { $0 = ENVIRON["SC_NAME"] "=dword:" ENVIRON["SC_VALUE"]; done = 1 }
    { print }
    END { exit !done }' "$hive") || sc_fail "no value $2 under $1 to replace"
  printf '%s\n' "$changed" >"$hive"
}
