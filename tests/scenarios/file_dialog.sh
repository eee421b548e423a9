# The file dialog takes names as a person types them, key by key:
# - the full path of a roster in another folder loads it, so a change
#   written afterwards lands there;
# - it opens next in that folder, so a bare name that does not exist yet
#   names a file there: its load fails with the open message, and the write
#   creates it from the roster shown;
# - a typed folder name is entered, not taken: ".." goes up, and a name in
#   a subfolder then loads from there.
# (On Linux our own dialog opens centred on the main window, and FLTK
# writes nothing under ~/.fltk.)
sc_begin
other="$SC_TMP/other folder"                # not the working directory; a blank in it
mkdir -p "$other"
sc_make_roster "$other/busyo.bin"
SC_ORIGINAL="$SC_TMP/original.bin"
cp "$other/busyo.bin" "$SC_ORIGINAL"
new_age=$((($(sc_byte "$SC_ORIGINAL" "$SC_AGE_BYTE") + 7) % 101))
sc_start_main

open_dialog() {
  sc_click "$main" 88 284                   # Button1 "ファイル読み込み"
  sc_wait_window "$SC_FILE_DIALOG"
  dialog=$SC_WINDOW
  sc_focus "$dialog"
}

# Answers the box "vokta" that a failed load or a write shows.
dismiss_box() {
  sc_wait_window "vokta"
  [[ -n ${1:-} ]] && sc_shot "$1"
  sc_answer "vokta"
}

open_dialog
sc_shot "$SC_TMP/dialog.png"
if sc_platform linux; then
  sc_expect_centred "$main" "$dialog" "the dialog"
fi
sc_type "$(sc_native_path "$other/busyo.bin")"
sc_shot "$SC_TMP/typed.png"
sc_answer "$SC_FILE_DIALOG"
sc_pick_next                                # record 0: the roster is loaded
sc_key Tab
sc_type "$new_age"
sc_write_roster
sc_expect_changes "$other/busyo.bin" "$SC_AGE_BYTE=$new_age"

open_dialog                                 # now in "$other"
sc_type "fresh.bin"
sc_answer "$SC_FILE_DIALOG"
dismiss_box "$SC_TMP/open-failed.png"       # "ﾌｧｲﾙ .../fresh.bin は開けません"
sc_write_roster                             # creates it from the roster shown
[[ -f $other/fresh.bin ]] || sc_fail "the typed name fresh.bin was not taken in the folder of the last load"
cmp -s "$other/fresh.bin" "$other/busyo.bin" || sc_fail "fresh.bin is not the roster shown"
[[ -e $SC_WORK/fresh.bin ]] && sc_fail "fresh.bin was taken in the working directory"

open_dialog                                 # in "$other" still
sc_type ".."
sc_key Return                               # up to $SC_TMP; the dialog stays
sleep 0.5
[[ $(sc_find_window "$SC_FILE_DIALOG") == "$dialog" ]] || sc_fail "the dialog closed on a folder name"
sc_type "$(sc_native_path "${other##*/}/busyo.bin")"
sc_answer "$SC_FILE_DIALOG"
sleep 0.5
sc_find_window "vokta" >/dev/null && sc_fail "the roster in the subfolder did not load"

sc_close_main
if sc_platform linux; then
  [[ -e $HOME/.fltk ]] && sc_fail "FLTK wrote $HOME/.fltk"
fi
