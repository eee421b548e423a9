# Helpers for the real-window tests that edit a roster through the main
# window; source lib.sh first, then this file, and set main to the main
# window's id. Click positions are control centres from
# resources/Unit1.layout, relative to the window (the fields add GroupBox2's
# 256,8, the list GroupBox1's 16,8).
#
#   rw_start_editing PROGRAM GENERATOR
#                             Xvfb, a sample roster, the program started
#                             beside it with the roster opened; sets main
#   rw_close_editing          the close box, then a clean exit with code 0
#   rw_make_roster GENERATOR  $RW_WORK/busyo.bin from the sample generator,
#                             a copy kept as $RW_ORIGINAL
#   rw_open_roster            Button1, busyo.bin typed into the file dialog
#   rw_pick_next              the list's next warlord (the first when none
#                             is selected), picked with Down on the closed list
#   rw_write_roster [SHOT]    Button3, then OK on "データを書き換えました。";
#                             SHOT, when given, is a screenshot of the box
#   rw_byte FILE OFFSET       prints the unsigned byte at OFFSET (from 0)
#   rw_expect_changes FILE [OFFSET=VALUE ...]
#                             fails unless FILE differs from $RW_ORIGINAL in
#                             exactly these bytes, holding these values
#                             (decimal); with no pairs, unless it is identical

RW_RECORD_SIZE=32
RW_AGE_BYTE=14      # Edit1
RW_STIPEND_BYTE=18  # Edit2

rw_start_editing() {
  rw_setup
  rw_start_xvfb
  rw_make_roster "$2"
  rw_start "$1"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
  rw_open_roster
}

rw_close_editing() {
  rw_close "$main"
  rw_wait_exit 10
  [[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
}

rw_make_roster() {
  "$1" "$RW_WORK/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"
  RW_ORIGINAL="$RW_TMP/original.bin"
  cp "$RW_WORK/busyo.bin" "$RW_ORIGINAL"
}

rw_open_roster() {
  rw_click "$main" 88 284                     # Button1 "ファイル読み込み"
  rw_wait_window "ファイルを開く"
  # A bare name: the dialog starts in the program's working directory.
  xdotool type --delay 20 "busyo.bin"
  xdotool key Return
  rw_wait_window_gone "ファイルを開く"
}

rw_pick_next() {
  rw_click "$main" 124 51                     # ComboBox1 opens its list
  sleep 0.3
  xdotool key Escape                          # closed without a pick
  xdotool key Down
  sleep 0.2
}

rw_write_roster() {
  rw_click "$main" 456 284                    # Button3 "ファイル書き込み"
  rw_wait_window "vokta"
  [[ -n ${1:-} ]] && rw_shot "$1"
  xdotool key Return
  rw_wait_window_gone "vokta"
}

rw_byte() {
  od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '
}

rw_expect_changes() {
  local file=$1 position old new expected actual
  shift
  [[ $(stat -c %s "$file") == $(stat -c %s "$RW_ORIGINAL") ]] ||
    rw_fail "$file is $(stat -c %s "$file") bytes, the original $(stat -c %s "$RW_ORIGINAL")"
  expected=$(printf '%s\n' "$@")
  # cmp -l numbers bytes from 1 and prints their values in octal.
  actual=$(cmp -l "$RW_ORIGINAL" "$file" | while read -r position old new; do
    echo "$((position - 1))=$((8#$new))"
  done)
  [[ $actual == "$expected" ]] ||
    rw_fail "$file should differ from the original in [${expected//$'\n'/ }], differs in [${actual//$'\n'/ }]"
}
