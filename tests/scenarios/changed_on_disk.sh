# Another program changes the roster after the window loaded it: the write
# asks "上書きの確認" first, いいえ the default, and vokta-roster reads the
# roster while the question is open. Escape and Return (いいえ)
# write nothing and make no backup; はい writes the window's roster over it,
# and busyo.BAK keeps the other program's.
sc_start_editing
roster="$SC_WORK/busyo.bin"
new_age=$((($(sc_byte "$SC_ORIGINAL" "$SC_AGE_BYTE") + 7) % 101))
other=$((100 * SC_RECORD_SIZE + SC_AGE_BYTE))
other_age=$((($(sc_byte "$SC_ORIGINAL" "$other") + 9) % 101))

sc_pick_next                                # record 0
sc_key Tab
sc_type "$new_age"
sc_key Tab
sleep 0.3
# The other program rewrites one byte in place.
printf "\\$(printf %03o "$other_age")" | dd of="$roster" bs=1 seek="$other" conv=notrunc status=none
cp "$roster" "$SC_TMP/other.bin"

# Fails if anything was written, or a message shown, after the answer $1.
unchanged() {
  cmp -s "$roster" "$SC_TMP/other.bin" || sc_fail "the roster was written although the answer was $1"
  [[ -e $SC_WORK/busyo.BAK ]] && sc_fail "a backup was made although the answer was $1"
  sc_find_window "vokta" >/dev/null && sc_fail "a message followed the answer $1"
  return 0
}

sc_click "$main" 456 284                    # Button3 "ファイル書き込み"
sc_wait_window "上書きの確認"
sc_shot "$SC_TMP/question.png"
# While the question is open the window holds the roster against writers,
# yet another program reads it: a reader that waited for the lock would
# give up after its 3 seconds.
sc_tool show "$(sc_native_path "$roster")" 100 ||
  sc_fail "vokta-roster show failed while the question was open: $(cat "$SC_TMP/tool.log")"
grep -qE "^年齢 +$other_age\$" "$SC_TMP/tool.log" || sc_fail "show did not read the roster: $(cat "$SC_TMP/tool.log")"
sc_focus "$SC_WINDOW"
sc_key Escape                               # a Yes/No box has no Cancel
sleep 1
unchanged Escape
# Wine's own box takes Escape for an answer: asked again.
sc_find_window "上書きの確認" >/dev/null || sc_click "$main" 456 284
sc_answer "上書きの確認" Return             # いいえ has the focus
sleep 0.5
unchanged No

sc_click "$main" 456 284
sc_press_button "上書きの確認" はい
sc_answer "vokta"                           # データを書き換えました。

sc_close_main
sc_expect_changes "$roster" "$SC_AGE_BYTE=$new_age"
cmp -s "$SC_WORK/busyo.BAK" "$SC_TMP/other.bin" || sc_fail "busyo.BAK is not the other program's roster"
