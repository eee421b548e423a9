#!/usr/bin/env bash
# A settings file that is a FIFO nobody writes to reads as no settings: the
# main window opens at once, centred (its outer box), and closing it leaves
# the FIFO as it was, with exit code 0.
#   test_fifo_settings.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_fifo_settings.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
hive="$XDG_CONFIG_HOME/vokta/registry.reg"
mkdir -p "$(dirname "$hive")"
mkfifo "$hive"

rw_start "$program"
rw_wait_window "ヴォクタル" 5               # a read of the FIFO would block for good
main=$RW_WINDOW
rw_outer "$main"
read -r x y _ <<<"$RW_OUTER"
[[ $x == 363 && $y == 314 ]] || rw_fail "main window at $x,$y, not centred at 363,314"

rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT after the close box: $(cat "$RW_TMP/program.log")"
[[ -p $hive ]] || rw_fail "the FIFO is no longer there"
rw_log "ok"
