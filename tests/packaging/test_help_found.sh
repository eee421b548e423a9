#!/usr/bin/env bash
# vokta, installed under a prefix of its own and as built, opens its help
# document "ヴォクタル ヘルプ" from the Help button, centred over the main
# window: the data directory the program looks in is the one it is
# installed with.
#   test_help_found.sh BUILD-DIR PATH-TO-BUILT-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/lib.sh"
build=${1:?usage: test_help_found.sh BUILD-DIR PATH-TO-BUILT-VOKTA}
built=${2:?usage: test_help_found.sh BUILD-DIR PATH-TO-BUILT-VOKTA}

rw_setup
rw_start_xvfb
prefix="$RW_TMP/some/prefix"
cmake --install "$build" --component vokta --prefix "$prefix" >"$RW_TMP/install.log" ||
  rw_fail "cmake --install failed: $(cat "$RW_TMP/install.log")"

for program in "$(find "$prefix" -type f -name vokta -perm -u+x)" "$built"; do
  [[ -x $program ]] || rw_fail "no program $program"
  rw_start "$program"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
  rw_click "$main" 272 324  # Button5 "Ｈｅｌｐ"
  rw_wait_window "ヴォクタル ヘルプ"
  help=$RW_WINDOW
  rw_expect_centred "$main" "$help" "$program: the help window"
  ! rw_find_window "ヘルプ" >/dev/null || rw_fail "$program: the help document was not found"
  rw_close "$help"
  rw_wait_window_gone "ヴォクタル ヘルプ"
  rw_close "$main"
  rw_wait_exit 10
  [[ $RW_EXIT == 0 ]] || rw_fail "$program: exit code $RW_EXIT"
  rw_log "$program: help found"
done
rw_log "ok"
