#!/usr/bin/env bash
# A screen reader's view, over AT-SPI on a session bus of the test's own
# with the desktop's accessibility on: the main window's frame, buttons,
# labelled fields and list; a Tab's focus event; the load button pressed
# by its action opens the file dialog (a window event), whose list reads
# the roster's name and whose name field and 開く load it (the status bar's
# name changes); the first warlord picked through the list's selection;
# 101 typed into 年齢 through the text interface and the focus moved away
# brings up the 入力確認 alert, read and answered through AT-SPI.
#   test_screen_reader.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER
# Skipped (77) without dbus-run-session, the AT-SPI bus launcher or pyatspi.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/session_bus.sh"
if [[ -z ${RW_SESSION_BUS:-} ]]; then
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi: skipped"; exit 77; }
fi
rw_in_own_session_bus "$0" "$@"
source "$here/lib.sh"
program=${1:?usage: test_screen_reader.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}
generator=${2:?usage: test_screen_reader.sh PATH-TO-VOKTA PATH-TO-MAKE_SAMPLE_ROSTER}

rw_setup
rw_start_xvfb
"$generator" "$RW_WORK/busyo.bin" >/dev/null || rw_fail "the sample roster generator failed"
/usr/bin/python3 "$here/screen_reader.py" enable || rw_fail "the desktop's accessibility could not be turned on"
rw_start "$program"
rw_wait_window "ヴォクタル"
if ! /usr/bin/python3 "$here/screen_reader.py" check "$RW_WORK/busyo.bin"; then
  kill -0 "$RW_PID" 2>/dev/null || rw_fail "the program ended meanwhile"
  rw_fail "a screen reader reads vokta wrongly"
fi
rw_log "passed"
