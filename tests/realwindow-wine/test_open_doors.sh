#!/usr/bin/env bash
# The other doors to a load, on Windows: `vokta.exe busyo.bin` opens with
# the roster loaded, so a write straight away copies it to busyo.BAK. A
# file dropped on the main window arrives as WM_DROPFILES (Wine makes it of
# an XDND drop, as a Linux file manager sends one): two files bring up the
# open message and load nothing, one file loads.
#   test_open_doors.sh PATH-TO-VOKTA.EXE GENERATOR XDND-DROP
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_open_doors.sh PATH-TO-VOKTA.EXE GENERATOR XDND-DROP}
generator=${2:?}
drop=${3:?}

rw_wine_setup
rw_start_display
rw_make_roster "$generator"

rw_start "$program" busyo.bin
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_find_window "vokta" >/dev/null && rw_fail "a message box came up at start"
rw_write_roster "$RW_TMP/command-line-write.png"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "the write after vokta.exe busyo.bin made no busyo.BAK"
cmp -s "$RW_WORK/busyo.BAK" "$RW_ORIGINAL" || rw_fail "busyo.BAK is not the roster as it was"
rw_close "$main"
rw_wait_exit 30

rm "$RW_WORK/busyo.BAK"
cp "$RW_WORK/busyo.bin" "$RW_WORK/other.bin"
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
"$drop" "$main" "file://$RW_WORK/busyo.bin"$'\r\n'"file://$RW_WORK/other.bin"$'\r\n' ||
  rw_fail "the window did not take the drop of two files"
rw_wait_window "vokta"
rw_shot "$RW_TMP/refused-drop.png"
rw_answer "vokta"
"$drop" "$main" "file://$RW_WORK/busyo.bin"$'\r\n' || rw_fail "the window did not take the drop of busyo.bin"
sleep 1
rw_find_window "vokta" >/dev/null && rw_fail "a message box came up for the drop of one roster"
rw_write_roster "$RW_TMP/drop-write.png"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "the write after the drop made no busyo.BAK (the drop loaded nothing)"
rw_close "$main"
rw_wait_exit 30
rw_log "ok"
