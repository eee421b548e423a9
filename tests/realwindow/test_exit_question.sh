#!/usr/bin/env bash
# Button4 "終了" asks "作業を終了しますか？" in the box "終了", which has no
# Cancel: Escape and its close box leave it shown. いいえ leaves
# the program running with its main window; asked again, Return answers はい
# and the program ends with exit code 0, having stored the main window's
# placement in the hive file, and having said nothing on standard error.
#   test_exit_question.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_exit_question.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
hive="$XDG_CONFIG_HOME/vokta/registry.reg"

# Prints the values of the hive key $1 as NAME=VALUE lines, dwords in decimal.
hive_values() {
  local key="[$1]" line in_key= name value
  while IFS= read -r line; do
    line=${line%$'\r'}
    if [[ $line == \[* ]]; then
      [[ $line == "$key" ]] && in_key=1 || in_key=
    elif [[ -n $in_key && $line =~ ^\"([^\"]+)\"=dword:([0-9a-fA-F]{8})$ ]]; then
      name=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
      echo "$name=$((16#$value))"
    fi
  done <"$hive"
}

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW

rw_click "$main" 88 324                     # Button4 "終了"
rw_wait_window "終了"
box=$RW_WINDOW
rw_shot "$RW_TMP/question.png"
xdotool key Escape
rw_close "$box"
sleep 0.3
[[ $(rw_find_window "終了") == "$box" ]] || rw_fail "Escape or the close box took the question away"
# はい and いいえ, 75 x 23 with 6 between, centred 12 above the box's bottom.
rw_geometry "$box"
rw_click "$box" $(((RW_W - 156) / 2 + 81 + 37)) $((RW_H - 12 - 12))
rw_wait_window_gone "終了"
kill -0 "$RW_PID" 2>/dev/null || rw_fail "the program ended although the answer was No"
[[ $(rw_find_window "ヴォクタル") == "$main" ]] || rw_fail "the main window is gone after No"

rw_outer "$main"                            # the stored placement is the outer box
read -r left top width height <<<"$RW_OUTER"
placement="Top=$top Left=$left Width=$width Height=$height"
rw_click "$main" 88 324
rw_wait_window "終了"
xdotool key Return                          # はい has the focus
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT after Yes"
[[ -s $RW_TMP/program.log ]] && rw_fail "the program wrote at its exit: $(head -c 500 "$RW_TMP/program.log")"
rw_find_window "ヴォクタル" >/dev/null && rw_fail "the main window is still shown after Yes"

[[ -f $hive ]] || rw_fail "no hive file $hive"
stored=$(hive_values 'HKEY_LOCAL_MACHINE\SOFTWARE\QOV\VOKTA_E\UNIT1' | sort | tr '\n' ' ')
expected=$(tr ' ' '\n' <<<"$placement" | sort | tr '\n' ' ')
[[ $stored == "$expected" ]] || rw_fail "the hive's UNIT1 key holds [$stored], not [$expected]: $(cat "$hive")"
rw_log "ok"
