#!/usr/bin/env bash
# Another program changes the roster after the window loaded it: the write
# asks "上書きの確認" in the system's Yes/No box, いいえ the default. Escape
# and Return (いいえ) write nothing and make no backup; はい(Y) writes the
# window's roster over it, and busyo.BAK keeps the other program's.
#   test_changed_on_disk.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_changed_on_disk.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}

rw_start_editing "$program" "$generator"
roster="$RW_WORK/busyo.bin"
new_age=$((($(rw_byte "$RW_ORIGINAL" "$RW_AGE_BYTE") + 7) % 101))
other=$((100 * RW_RECORD_SIZE + RW_AGE_BYTE))
other_age=$((($(rw_byte "$RW_ORIGINAL" "$other") + 9) % 101))

rw_pick_next                                # record 0
xdotool key Tab
xdotool type --delay 40 "$new_age"
xdotool key Tab
sleep 0.3
# The other program rewrites one byte in place.
printf "\\$(printf %03o "$other_age")" | dd of="$roster" bs=1 seek="$other" conv=notrunc status=none
cp "$roster" "$RW_TMP/other.bin"

unchanged() {
  cmp -s "$roster" "$RW_TMP/other.bin" || rw_fail "the roster was written although the answer was $1"
  [[ -e $RW_WORK/busyo.BAK ]] && rw_fail "a backup was made although the answer was $1"
  rw_find_window "vokta" >/dev/null && rw_fail "a message followed the answer $1"
  return 0
}

rw_click "$main" 456 284                    # Button3 "ファイル書き込み"
rw_wait_window "上書きの確認"
rw_shot "$RW_TMP/question.png"
box=$RW_WINDOW
xdotool windowactivate --sync "$box" >/dev/null 2>&1
xdotool key Escape                          # a Yes/No box without Cancel may keep its place
sleep 1
unchanged Escape
rw_find_window "上書きの確認" >/dev/null || rw_click "$main" 456 284
rw_answer "上書きの確認" Return             # いいえ has the focus
sleep 0.5
unchanged No

rw_click "$main" 456 284
rw_answer "上書きの確認" y                  # はい(Y)
rw_answer "vokta"                           # データを書き換えました。

rw_close_editing
rw_expect_changes "$roster" "$RW_AGE_BYTE=$new_age"
cmp -s "$RW_WORK/busyo.BAK" "$RW_TMP/other.bin" || rw_fail "busyo.BAK is not the other program's roster"
rw_log "ok"
