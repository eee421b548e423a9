# Japanese typed through an input method server reaches the find box: with
# uim's XIM server and its Anthy converter, "saigo" composes to さいご,
# Space converts it to 最後 and Enter commits it; a second Enter finds the
# last record, 最後の武将, and an age typed after that lands in it. The
# input method opens after the first frame; this checks that the find box,
# a window of its own, still gets it. Linux only (the Windows build takes
# the system's input method through its edit control); skipped (77)
# without uim-xim and Anthy.
if ! command -v uim-xim >/dev/null || [[ ! -e /usr/share/uim/anthy.scm ]]; then
  echo "uim-xim or uim-anthy is not installed: skipped" >&2
  exit 77
fi
locale -a | grep -qix 'ja_JP.utf8' || { echo "no ja_JP.UTF-8 locale: skipped" >&2; exit 77; }
last_age=$((841 * SC_RECORD_SIZE + SC_AGE_BYTE))

sc_begin
# The server serves the locale it starts in; Anthy is the input method.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 XMODIFIERS=@im=uim
echo "(define default-im-name 'anthy)" >"$HOME/.uim"
sc_spawn uim-xim uim-xim
deadline=$((SECONDS + 20))
until xprop -root XIM_SERVERS 2>/dev/null | grep -q '@server=uim'; do
  ((SECONDS < deadline)) || sc_fail "uim-xim did not start (see $SC_TMP/uim-xim.log)"
  sleep 0.1
done
sc_sample_roster
sc_start_main
sc_open_roster "busyo.bin"
age=$((($(sc_byte "$SC_ORIGINAL" "$last_age") + 7) % 101))

sc_pick_next                                # record 0, the list has the focus
sc_key Tab                                  # Edit1
sc_key ctrl+f
sc_wait_window "検索"
sc_key shift+space                          # Anthy on
sleep 0.3
sc_type "saigo"
sleep 0.3
sc_key space                                # さいご to 最後
sleep 0.3
sc_key Return                               # committed
sleep 0.3
sc_shot "$SC_TMP/committed.png"
sc_key Return                               # found
sleep 0.3
sc_shot "$SC_TMP/found.png"
sc_key Escape
sc_wait_window_gone "検索"
sc_key Tab                                  # from the list to Edit1
sc_type "$age"
sc_write_roster
sc_expect_changes "$SC_WORK/busyo.bin" "$last_age=$age"

sc_close_main
