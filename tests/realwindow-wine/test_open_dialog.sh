#!/usr/bin/env bash
# The common dialog asks for no existing file: a new name typed into it is
# taken (the load fails with the open message, the roster shown stays, and
# the next write creates that file from it); a cancel gives the empty name
# (the load fails again, and a write then fails with the create message,
# leaving every file as it was).
#   test_open_dialog.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_open_dialog.sh PATH-TO-VOKTA.EXE PATH-TO-MAKE_SAMPLE_ROSTER.EXE"
program=${1:?$usage}
generator=${2:?$usage}

# Answers the plain box captioned with the title.
answer_box() {
  rw_wait_window "vokta"
  sleep 0.3
  [[ -n ${1:-} ]] && rw_shot "$1"
  rw_answer "vokta"
}

rw_start_editing "$program" "$generator"

rw_click "$main" 88 284                     # Button1, a name that does not exist
rw_type_into_dialog "neu.bin"
answer_box "$RW_TMP/not-opened.png"         # "ﾌｧｲﾙ ...neu.bin は開けません"
rw_write_roster
[[ -f $RW_WORK/neu.bin ]] || rw_fail "the write did not create neu.bin"
cmp -s "$RW_WORK/neu.bin" "$RW_ORIGINAL" || rw_fail "neu.bin is not the roster shown"

rw_click "$main" 88 284                     # Button1, cancelled
rw_answer "$RW_DIALOG_TITLE" Escape
answer_box                                  # "ﾌｧｲﾙ  は開けません"
rw_click "$main" 456 284                    # Button3
answer_box "$RW_TMP/not-created.png"        # "ﾌｧｲﾙ  を作成できません"

rw_close_editing
cmp -s "$RW_WORK/busyo.bin" "$RW_ORIGINAL" || rw_fail "busyo.bin changed"
files=$(cd "$RW_WORK" && ls | tr '\n' ' ')
[[ $files == "busyo.bin neu.bin " ]] || rw_fail "files beside the roster: $files"
rw_log "ok"
