#!/usr/bin/env bash
# Japanese typed through an input method server reaches the find box: with
# uim's XIM server and its Anthy converter, "saigo" composes to さいご,
# Space converts it to 最後 and Enter commits it; a second Enter finds the
# last record, 最後の武将, and an age typed after that lands in it. The
# input method opens after the first frame; this checks that the find box,
# a window of its own, still gets it. Skipped without uim-xim and Anthy.
#   test_find_box_input_method.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_find_box_input_method.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_find_box_input_method.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
last_age=$((841 * RW_RECORD_SIZE + RW_AGE_BYTE))

if ! command -v uim-xim >/dev/null || [[ ! -e /usr/share/uim/anthy.scm ]]; then
  echo "uim-xim or uim-anthy is not installed: skipped" >&2
  exit 77
fi

rw_setup
# The server serves the locale it starts in; Anthy is the input method.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 XMODIFIERS=@im=uim
locale -a | grep -qix 'ja_JP.utf8' || { echo "no ja_JP.UTF-8 locale: skipped" >&2; exit 77; }
echo "(define default-im-name 'anthy)" >"$HOME/.uim"
rw_start_xvfb
uim-xim >"$RW_TMP/uim-xim.log" 2>&1 &
RW_PIDS+=($!)
deadline=$((SECONDS + RW_TIMEOUT))
until xprop -root XIM_SERVERS 2>/dev/null | grep -q '@server=uim'; do
  ((SECONDS < deadline)) || rw_fail "uim-xim did not start (see $RW_TMP/uim-xim.log)"
  sleep 0.1
done
rw_make_roster "$generator"
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
rw_open_roster
age=$((($(rw_byte "$RW_ORIGINAL" "$last_age") + 7) % 101))

rw_pick_next                                # record 0, the list has the focus
xdotool key Tab                             # Edit1
xdotool key ctrl+f
rw_wait_window "検索"
xdotool key shift+space                     # Anthy on
sleep 0.3
xdotool type --delay 50 "saigo"
sleep 0.3
xdotool key space                           # さいご to 最後
sleep 0.3
xdotool key Return                          # committed
sleep 0.3
rw_shot "$RW_TMP/committed.png"
xdotool key Return                          # found
sleep 0.3
rw_shot "$RW_TMP/found.png"
xdotool key Escape
rw_wait_window_gone "検索"
xdotool key Tab                             # from the list to Edit1
xdotool type --delay 20 "$age"
rw_write_roster
rw_expect_changes "$RW_WORK/busyo.bin" "$last_age=$age"

rw_close_editing
rw_log "ok"
