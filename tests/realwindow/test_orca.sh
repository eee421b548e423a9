#!/usr/bin/env bash
# What Orca itself says (speech off, read from its debug log: see
# orca_speech_off.py), on a session
# bus of the test's own with the desktop's accessibility on, through the
# FLTK scenario driver: the main window heard as it starts, with its focused
# button; the file dialog's two lists heard with their names;
# Tab through the main window after the load heard control by control, the
# warlord list with its name and 年齢 with its label, role and text; 300
# typed into 年齢 and Tab heard as the alert 入力確認 with its message, then
# its OK button.
#   test_orca.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
# Skipped (77) without orca, dbus-run-session or the AT-SPI bus launcher,
# and when another Orca of this user runs on past a while: Orca allows one
# per user (CTest runs these tests one at a time).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/session_bus.sh"
if [[ -z ${RW_SESSION_BUS:-} ]]; then
  command -v orca >/dev/null || { echo "no orca: skipped"; exit 77; }
  deadline=$((SECONDS + 20))
  while pgrep -u "$(id -u)" -x orca >/dev/null; do
    ((SECONDS < deadline)) || { echo "another Orca of this user runs: skipped"; exit 77; }
    sleep 0.2
  done
fi
rw_in_own_session_bus "$0" "$@"
SC_GENERATOR=${2:?usage: test_orca.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
SC_PROGRAM=${1:?usage: test_orca.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
source "$here/../scenarios/drivers/fltk.sh"
source "$here/../scenarios/steps.sh"

# What Orca has said so far, one utterance a line.
heard() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'{.*/\1/p" "$SC_TMP/orca.log" 2>/dev/null; }

# Waits until Orca has said a line matching the extended pattern $1 after
# the first $2 lines it had said.
wait_heard() {
  local pattern=$1 after=${2:-0} deadline=$((SECONDS + RW_TIMEOUT))
  until heard | tail -n "+$((after + 1))" | grep -Eq -- "$pattern"; do
    ((SECONDS < deadline)) || sc_fail "Orca did not say /$pattern/; it said: $(heard | tail -n "+$((after + 1))" | tr '\n' '|')"
    sleep 0.1
  done
}

# Tab until Orca says a line matching $1 (at most $2 presses).
tab_until_heard() {
  local pattern=$1 presses=$2 said
  while ((presses-- > 0)); do
    said=$(heard | wc -l)
    sc_key Tab
    wait_heard "." "$said"
    heard | tail -n "+$((said + 1))" | grep -Eq -- "$pattern" && return 0
  done
  sc_fail "Tab never reached /$pattern/; Orca said: $(heard | tr '\n' '|')"
}

sc_begin
/usr/bin/python3 "$here/screen_reader.py" enable || sc_fail "the desktop's accessibility could not be turned on"
/usr/bin/python3 "$here/orca_speech_off.py" "$SC_TMP/orca.log" >"$SC_TMP/orca.out" 2>&1 &
RW_PIDS+=($!)
deadline=$((SECONDS + RW_TIMEOUT))
until grep -q "ORCA: Starting registry" "$SC_TMP/orca.log" 2>/dev/null; do
  ((SECONDS < deadline)) || sc_fail "Orca did not start (see $SC_TMP/orca.out)"
  sleep 0.1
done
sc_sample_roster
sc_start_main
# The main window as it starts: its activation, then the focus.
wait_heard "^ヴォクタル frame"
wait_heard "^ファイル読み込み push button"

# The file dialog: its lists are heard with their names.
said=$(heard | wc -l)
sc_click "$main" 88 284
sc_wait_window "$SC_FILE_DIALOG"
wait_heard "^$SC_FILE_DIALOG dialog" "$said"
tab_until_heard "^場所の一覧" 6
tab_until_heard "^ファイルの一覧" 2
tab_until_heard "^ファイル名: entry" 2
sc_type "busyo.bin"
sc_answer "$SC_FILE_DIALOG"
wait_heard "^ファイル読み込み push button" "$said"

# Tab through the main window: every control by its name and role.
said=$(heard | wc -l)
tab_until_heard "^年齢 entry 0" 9
for line in "クリアー push button" "ファイル書き込み push button" "終了 push button" "Ｈｅｌｐ push button" \
  "Ａｂｏｕｔ push button" "武将名 combo box"; do
  heard | tail -n "+$((said + 1))" | grep -q "^$line" || sc_fail "Orca did not say \"$line\" on the way to 年齢"
done

# A refused value: the alert's title and message, then its button.
said=$(heard | wc -l)
sc_type "300"
sc_key Tab
wait_heard "^alert 入力確認" "$said"
wait_heard "^値が無効です。有効値は（0～100）です。" "$said"
wait_heard "^OK push button" "$said"
sc_answer "入力確認"
sc_close_main
sc_log "Orca said: $(heard | tr '\n' '|')"
sc_log "passed"
