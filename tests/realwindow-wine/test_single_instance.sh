#!/usr/bin/env bash
# A second copy started while one runs shows the plain box "すでに起動して
# います" (captioned with the title "vokta"), ends with code 0 once it is
# answered, and leaves the first copy running.
#   test_single_instance.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_single_instance.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
first=$RW_PID

rw_start "$program"
rw_wait_window "vokta"
sleep 0.3
rw_shot "$RW_TMP/second.png"
rw_answer "vokta"
rw_wait_exit 20
[[ $RW_EXIT == 0 ]] || rw_fail "the second copy ended with $RW_EXIT"
kill -0 "$first" 2>/dev/null || rw_fail "the first copy ended too"
rw_find_window "ヴォクタル" >/dev/null || rw_fail "the first copy's window is gone"
rw_log "ok"
