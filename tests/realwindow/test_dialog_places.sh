#!/usr/bin/env bash
# The file dialog's places reach the saves inside Wine prefixes under a
# home of its own (the prefix folders begin with ".", which the folder view
# hides):
# - by keyboard: Shift+Tab from the name field to the places, where the
#   working folder's is marked, Down to "Wine (~/.wine)", Enter shows its
#   drive_c; the rest of the path typed there loads the roster;
# - by mouse: a click on "Steam 123456" shows that prefix's drive_c, where
#   a bare name loads the roster;
# - after a restart the dialog opens in the folder of the last roster
#   chosen (Ctrl+H there takes no character from the name typed), and a
#   name beginning with "~/" is taken from the home folder.
#   test_dialog_places.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_dialog_places.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_dialog_places.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_setup
rw_start_xvfb
wine_save="$HOME/.wine/drive_c/Program Files/GAME/SAVE"
steam_drive="$HOME/.local/share/Steam/steamapps/compatdata/123456/pfx/drive_c"
mkdir -p "$wine_save" "$steam_drive"
"$generator" "$wine_save/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"
"$generator" "$steam_drive/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"

open_dialog() {
  rw_click "$main" 88 284                   # Button1 "ファイル読み込み"
  rw_wait_window "ファイルを開く"
  dialog=$RW_WINDOW
  sleep 0.3
}

# Types the name $1 (then the key $3, if any), confirms it and checks that
# the roster loaded: a failed load shows the box "vokta".
load() {
  xdotool type --delay 30 "$1"
  [[ -n ${3:-} ]] && xdotool key "$3"
  xdotool key Return
  rw_wait_window_gone "ファイルを開く"
  sleep 0.5
  ! rw_find_window "vokta" >/dev/null || rw_fail "$2: the roster did not load"
}

start() {
  rw_start "$program"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
}

stop() {
  rw_close "$main"
  rw_wait_exit 10
  [[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
}

start
open_dialog
rw_shot "$RW_TMP/places.png"
# The places: ホーム (~), 作業フォルダー, Wine (~/.wine), Steam 123456.
xdotool key shift+Tab shift+Tab           # the folder view, then the places
xdotool key Down Return                   # from the working folder's place
sleep 0.3
load "Program Files/GAME/SAVE/busyo.bin" "Wine's place by keyboard"

open_dialog
rw_click "$dialog" 60 85                    # the fourth place, Steam 123456
sleep 0.3
load "busyo.bin" "Steam's place by mouse"
stop

start
open_dialog                                 # in Steam's drive_c again
rw_shot "$RW_TMP/reopened.png"
load "busyo.bin" "after a restart" ctrl+h   # Ctrl+H shows the hidden names; the name stays whole
open_dialog
load "~/.wine/drive_c/Program Files/GAME/SAVE/busyo.bin" "a name from ~/"
stop
grep -q 'InitialDir' "$XDG_CONFIG_HOME/vokta/registry.reg" || rw_fail "the folder was not kept in the settings"
rw_log "ok"
