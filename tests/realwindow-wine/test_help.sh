#!/usr/bin/env bash
# "Ｈｅｌｐ" opens the HTML help document installed beside the program at
# its topic 1, the document's top, through Wine's own bridge to the Linux
# browser: the xdg-open it starts (here one that writes down the address it
# is given) gets the Linux file's address. With no browser to start, a box
# says so.
#   test_help.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_help.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
request="$RW_TMP/help-request.txt"
mkdir -p "$RW_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$request" >"$RW_TMP/bin/xdg-open"
chmod +x "$RW_TMP/bin/xdg-open"
export PATH="$RW_TMP/bin:$PATH"
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_click "$main" 272 324                    # Button5 "Ｈｅｌｐ"
deadline=$((SECONDS + RW_TIMEOUT))
until [[ -s $request ]]; do
  ((SECONDS < deadline)) || rw_fail "no browser was started"
  sleep 0.2
done
sleep 0.5
address=$(<"$request")
expected="file://$(cd "$(dirname "$program")" && pwd -P)/VOKTA2_E.html"
[[ $address == "$expected" ]] || rw_fail "the browser was given $address, not $expected"
rw_find_window "ヘルプ" >/dev/null && rw_fail "a help error box came up"

# No program opens web addresses or HTML files any more.
for key in 'HKCR\http' 'HKCR\https' 'HKCR\htmlfile' 'HKCR\file'; do
  "$RW_WINE_RUN" "$RW_TMP/wine" reg delete "$key" /f >/dev/null 2>&1
done
rm -f "$request"
rw_click "$main" 272 324
rw_wait_window "ヘルプ"
rw_shot "$RW_TMP/no-browser.png"
rw_answer "ヘルプ"
[[ -e $request ]] && rw_fail "a browser was started without an association: $(<"$request")"

rw_close "$main"
rw_wait_exit 20
rw_log "ok"
