#!/usr/bin/env bash
# A session bus that accepts the connection and never answers keeps no
# window waiting: the main window is up while the program's question to the
# bus is still unanswered (its connection still open), and the program
# closes as always.
#   test_hung_session_bus.sh PATH-TO-VOKTA
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
program=${1:?usage: test_hung_session_bus.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
bus="$RW_TMP/bus.socket" log="$RW_TMP/bus.log"
/usr/bin/python3 "$here/hung_bus.py" "$bus" "$log" &
RW_PIDS+=($!)
deadline=$((SECONDS + RW_TIMEOUT))
until [[ -S $bus ]]; do
  ((SECONDS < deadline)) || rw_fail "the hung bus did not start"
  sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
unset NO_AT_BRIDGE GTK_A11Y
rw_start "$program"
rw_wait_window "ヴォクタル"
deadline=$((SECONDS + RW_TIMEOUT))
until grep -q accepted "$log" 2>/dev/null; do
  ((SECONDS < deadline)) || rw_fail "the program never asked the session bus"
  sleep 0.05
done
if grep -q closed "$log"; then
  rw_fail "the window came up only after the program had given up on the bus"
fi
rw_close "$RW_WINDOW"
rw_wait_exit
[[ $RW_EXIT == 0 ]] || rw_fail "the program ended with status $RW_EXIT"
rw_log "passed"
