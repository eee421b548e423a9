#!/usr/bin/env bash
# "Ｈｅｌｐ" opens the HTML help document installed beside the program at
# its topic 1 with the default browser's command for web addresses. Here
# that command (in the test's own registry) writes the address it is given
# into a file instead of starting a browser.
#   test_help.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_help.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
request="$RW_TMP/help-request.txt"
"$RW_WINE_RUN" "$RW_TMP/wine" reg add 'HKCR\http\shell\open\command' /ve /t REG_SZ \
  /d "C:\\windows\\system32\\cmd.exe /c echo %1> Z:${request//\//\\}" /f >/dev/null ||
  rw_fail "the browser command could not be set"
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_click "$main" 272 324                    # Button5 "Ｈｅｌｐ"
deadline=$((SECONDS + RW_TIMEOUT))
until [[ -s $request ]]; do
  ((SECONDS < deadline)) || rw_fail "the browser command was not run"
  sleep 0.2
done
sleep 0.5
address=$(tr -d '\r\n ' <"$request")
expected="file:///$(winepath -w "$(dirname "$program")/VOKTA2_E.html" 2>/dev/null | tr -d '\r' | tr '\\' '/')#context1"
[[ ${address,,} == "${expected,,}" ]] || rw_fail "the browser was given $address, not $expected"
rw_find_window "ヘルプ" >/dev/null && rw_fail "a help error box came up"
rw_close "$main"
rw_wait_exit 20
rw_log "ok"
