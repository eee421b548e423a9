# The open dialog asks for no existing file: a new name typed into it is
# taken (the load fails with the open message, the roster shown stays, and
# the next write creates that file from it); a cancel gives the empty name
# (the load fails again, and a write then fails with the create message,
# leaving every file as it was).
sc_start_editing

# Answers the box captioned with the title; SHOT, when given, is a
# screenshot of it.
answer_box() {
  sc_wait_window "vokta"
  [[ -n ${1:-} ]] && sc_shot "$1"
  sc_answer "vokta"
}

sc_open_roster "neu.bin"                    # a name that does not exist
answer_box "$SC_TMP/not-opened.png"         # "ﾌｧｲﾙ ...neu.bin は開けません"
sc_write_roster
[[ -f $SC_WORK/neu.bin ]] || sc_fail "the write did not create neu.bin"
cmp -s "$SC_WORK/neu.bin" "$SC_ORIGINAL" || sc_fail "neu.bin is not the roster shown"

sc_click "$main" 88 284                     # Button1, cancelled
sc_answer "$SC_FILE_DIALOG" Escape
answer_box                                  # "ﾌｧｲﾙ  は開けません"
sc_click "$main" 456 284                    # Button3
answer_box "$SC_TMP/not-created.png"        # "ﾌｧｲﾙ  を作成できません"

sc_close_main
cmp -s "$SC_WORK/busyo.bin" "$SC_ORIGINAL" || sc_fail "busyo.bin changed"
files=$(cd "$SC_WORK" && ls -A | tr '\n' ' ')
[[ $files == "busyo.bin neu.bin " ]] || sc_fail "files beside the roster: $files"
