#!/usr/bin/env bash
# The other doors to a load. `vokta busyo.bin` opens with the roster loaded:
# a write straight away copies it to busyo.BAK. A drop of two files, or of
# a web address, on the main window brings up the open message and loads
# nothing; a drop of one file (file: address, as a file manager sends it)
# loads it.
#   test_open_doors.sh PATH-TO-VOKTA GENERATOR XDND-DROP
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/roster.sh"
program=${1:?usage: test_open_doors.sh PATH-TO-VOKTA GENERATOR XDND-DROP}
generator=${2:?}
drop=${3:?}

rw_setup
rw_start_xvfb
rw_make_roster "$generator"

# From the command line, relative to the working directory.
rw_start "$program" busyo.bin
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
rw_find_window "vokta" >/dev/null && rw_fail "a message box came up at start"
rw_write_roster "$RW_TMP/command-line-write.png"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "the write after vokta busyo.bin made no busyo.BAK"
cmp -s "$RW_WORK/busyo.BAK" "$RW_ORIGINAL" || rw_fail "busyo.BAK is not the roster as it was"
rw_close_editing

# Dropped on a window that shows no roster yet.
rm "$RW_WORK/busyo.BAK"
cp "$RW_WORK/busyo.bin" "$RW_WORK/BUSYO.BIN"
uri="file://$(sed 's/ /%20/g' <<<"$RW_WORK")/busyo.bin"
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
for refused in "$uri"$'\r\n'"file://$RW_WORK/BUSYO.BIN"$'\r\n' $'https://example.org/busyo.bin\r\n'; do
  "$drop" "$main" "$refused" || rw_fail "the window did not take the drop of ${refused//$'\r\n'/ }"
  rw_wait_window "vokta"
  rw_shot "$RW_TMP/refused-drop.png"
  xdotool key Return
  rw_wait_window_gone "vokta"
done
"$drop" "$main" "$uri"$'\r\n' || rw_fail "the window did not take the drop of $uri"
sleep 0.5
rw_find_window "vokta" >/dev/null && rw_fail "a message box came up for the drop of one roster"
rw_write_roster "$RW_TMP/drop-write.png"
[[ -f $RW_WORK/busyo.BAK ]] || rw_fail "the write after the drop made no busyo.BAK (the drop loaded nothing)"
rw_close_editing
rw_log "ok"
