#!/usr/bin/env bash
# Our own file dialog takes names as a person types them, key by key (what
# the Windows dialog shares, a new name and a cancel, is the scenario
# tests/scenarios/open_dialog.sh):
# - it opens centred on the main window; the full path of a roster in
#   another folder loads it, so a change written afterwards lands there;
# - it opens next in that folder, so a bare name that does not exist yet
#   names a file there: its load fails with the open message, and the write
#   creates it from the roster shown;
# - a typed folder name is entered, not taken: ".." goes up, and a name in
#   a subfolder then loads from there.
# FLTK writes nothing under ~/.fltk.
#   test_file_dialog.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_file_dialog.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_file_dialog.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_setup
rw_start_xvfb
other="$RW_TMP/other folder"                # not the working directory; a blank in it
mkdir -p "$other"
"$generator" "$other/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"
RW_ORIGINAL="$RW_TMP/original.bin"
cp "$other/busyo.bin" "$RW_ORIGINAL"
new_age=$((($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") + 7) % 101))

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW

open_dialog() {
  rw_click "$main" 88 284                   # Button1 "ファイル読み込み"
  rw_wait_window "ファイルを開く"
  dialog=$RW_WINDOW
  sleep 0.3
}

# Return on the box "vokta" that a failed load or a write shows.
dismiss_box() {
  rw_wait_window "vokta"
  [[ -n ${1:-} ]] && rw_shot "$1"
  xdotool key Return
  rw_wait_window_gone "vokta"
}

open_dialog
rw_shot "$RW_TMP/dialog.png"
rw_geometry "$main"
main_cx=$((RW_X + RW_W / 2)) main_cy=$((RW_Y + RW_H / 2))
rw_geometry "$dialog"
((${main_cx} - (RW_X + RW_W / 2) < 20 && (RW_X + RW_W / 2) - main_cx < 20 &&
  main_cy - (RW_Y + RW_H / 2) < 30 && (RW_Y + RW_H / 2) - main_cy < 30)) ||
  rw_fail "the dialog ($RW_X,$RW_Y ${RW_W}x$RW_H) is not centred on the main window (centre $main_cx,$main_cy)"
xdotool type --delay 40 "$other/busyo.bin"
rw_shot "$RW_TMP/typed.png"
xdotool key Return
rw_wait_window_gone "ファイルを開く"
rw_pick_next                                # record 0: the roster is loaded
xdotool key Tab
xdotool type --delay 20 "$new_age"
rw_write_roster
rw_expect_changes "$other/busyo.bin" "$RW_AGE_BYTE=$new_age"

open_dialog                                 # now in "$other"
xdotool type --delay 40 "fresh.bin"
xdotool key Return
rw_wait_window_gone "ファイルを開く"
dismiss_box "$RW_TMP/open-failed.png"       # "ﾌｧｲﾙ .../fresh.bin は開けません"
rw_write_roster                             # creates it from the roster shown
[[ -f $other/fresh.bin ]] || rw_fail "the typed name fresh.bin was not taken in the folder of the last load"
cmp -s "$other/fresh.bin" "$other/busyo.bin" || rw_fail "fresh.bin is not the roster shown"
[[ -e $RW_WORK/fresh.bin ]] && rw_fail "fresh.bin was taken in the working directory"

open_dialog                                 # in "$other" still
xdotool type --delay 40 ".."
xdotool key Return                          # up to $RW_TMP; the dialog stays
sleep 0.3
[[ $(rw_find_window "ファイルを開く") == "$dialog" ]] || rw_fail "the dialog closed on a folder name"
xdotool type --delay 40 "${other##*/}/busyo.bin"
xdotool key Return
rw_wait_window_gone "ファイルを開く"
sleep 0.5
rw_find_window "vokta" >/dev/null && rw_fail "the roster in the subfolder did not load"

rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
[[ -e $HOME/.fltk ]] && rw_fail "FLTK wrote $HOME/.fltk"
rw_log "ok"
