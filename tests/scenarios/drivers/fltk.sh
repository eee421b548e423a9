# The FLTK driver: the Linux vokta on its own Xvfb, bare or under the window
# manager RW_WM names (openbox), driven with xdotool. It knows how to start
# the program, find its windows, send keys and clicks, read the settings it
# stores and take screenshots; README.md lists the verbs.
# Environment (CMake passes it): RW_WM_DELETE, the wm_delete helper; RW_WM.
source "$(dirname "${BASH_SOURCE[0]}")/../../realwindow/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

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

sc_make_roster() {
  "$SC_GENERATOR" "$1" >/dev/null || sc_fail "the sample roster generator failed"
}

sc_wait_window() {
  rw_wait_window "$@"
  SC_WINDOW=$RW_WINDOW
}

sc_type() { xdotool type --delay 20 "$1" || sc_fail "typing $1 failed"; }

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
