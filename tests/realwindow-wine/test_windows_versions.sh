#!/usr/bin/env bash
# Both programs start on each Windows the build is for: with the test prefix
# (32-bit) set to Windows XP, 7 and 10 in turn, vokta-roster.exe prints its
# version and vokta.exe shows its main window and ends with code 0 on the
# close box. One prefix copy serves the three.
#   test_windows_versions.sh PATH-TO-VOKTA.EXE PATH-TO-VOKTA-ROSTER.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
usage="usage: test_windows_versions.sh PATH-TO-VOKTA.EXE PATH-TO-VOKTA-ROSTER.EXE"
program=${1:?$usage}
roster_tool=${2:?$usage}

wine_in_test() { "$RW_WINE_RUN" "$RW_TMP/wine" "$@" </dev/null 2>>"$RW_TMP/program.log" | tr -d '\r'; }

rw_wine_setup
rw_start_display
for version in winxp:5.1 win7:6.1 win10:10.0; do
  wine_in_test reg add 'HKCU\Software\Wine' /v Version /d "${version%%:*}" /f >/dev/null
  shown=$(wine_in_test cmd.exe /c ver)
  [[ $shown == *"Windows ${version#*:}."* ]] || rw_fail "the prefix is not ${version%%:*}: ${shown//$'\n'/ }"
  reported=$(wine_in_test "$roster_tool" --version) || rw_fail "vokta-roster.exe ends with status $? on ${version%%:*}"
  [[ $reported == "vokta-roster "* ]] || rw_fail "vokta-roster.exe --version printed \"$reported\" on ${version%%:*}"
  rw_start "$program"
  rw_wait_window "ヴォクタル"
  sleep 0.5
  rw_close "$RW_WINDOW"
  rw_wait_exit 20
  [[ $RW_EXIT == 0 ]] || rw_fail "vokta.exe ends with code $RW_EXIT on ${version%%:*}"
  rw_log "${version%%:*}: both programs ran"
done
rw_log "ok"
