#!/usr/bin/env bash
# Button4 "終了" asks "作業を終了しますか？" in a Yes/No box captioned 終了:
# No leaves the program running, Yes ends it with code 0.
#   test_exit_question.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_exit_question.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5

rw_click "$main" 88 324                     # Button4 "終了"
rw_wait_window "終了"
sleep 0.3
rw_shot "$RW_TMP/question.png"
rw_answer "終了" n                          # いいえ(N)
sleep 0.5
kill -0 "$RW_PID" 2>/dev/null || rw_fail "No ended the program"

rw_click "$main" 88 324
rw_answer "終了" y                          # はい(Y)
rw_wait_exit 20
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
rw_log "ok"
