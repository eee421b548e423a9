#!/usr/bin/env bash
# A person's edit, end to end: open the sample roster through the file
# dialog, pick the first warlord, type 55 as the age, write, close. The file
# then differs from the original in exactly that byte (record 0, byte 14),
# and busyo.BAK holds the original.
#   test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_edit_and_write.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_setup
rw_start_xvfb
"$generator" "$RW_WORK/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"
cp "$RW_WORK/busyo.bin" "$RW_TMP/original.bin"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW

# Positions are the window description's, relative to the window.
rw_click "$main" 88 284                     # Button1 "ファイル読み込み"
rw_wait_window "ファイルを開く"
xdotool type --delay 20 "busyo.bin"
xdotool key Return
rw_wait_window_gone "ファイルを開く"

rw_click "$main" 100 52                     # ComboBox1 opens its list
sleep 0.3
xdotool key Escape                          # closed without a pick
xdotool key Down                            # the first warlord
xdotool key Tab                             # to Edit1, its text selected
xdotool type --delay 20 "55"
xdotool key Tab                             # Edit1Exit accepts 55
sleep 0.3
rw_shot "$RW_TMP/edited.png"
rw_click "$main" 456 284                    # Button3 "ファイル書き込み"
rw_wait_window "Vokta"                      # "データを書き換えました。"
xdotool key Return
rw_wait_window_gone "Vokta"

rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"

[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "no busyo.BAK beside the roster"
cmp -s "$RW_WORK/busyo.BAK" "$RW_TMP/original.bin" || rw_fail "busyo.BAK is not the original roster"
# cmp -l numbers bytes from 1 and prints values in octal: 55 is 067.
diff_lines=$(cmp -l "$RW_TMP/original.bin" "$RW_WORK/busyo.bin" || true)
read -r position _ after <<<"$diff_lines"
[[ $(wc -l <<<"$diff_lines") == 1 && $position == 15 && $after == 67 ]] ||
  rw_fail "the roster should differ in byte 14 only (now 55); cmp -l says: $diff_lines"
rw_log "ok"
