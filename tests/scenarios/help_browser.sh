# "Ｈｅｌｐ" opens the HTML help document installed beside the program at
# its topic 1, the document's top, through Wine's own bridge to the Linux
# browser: the xdg-open it starts (here one that writes down the address it
# is given) gets the Linux file's address. With no browser to start, a box
# "ヘルプ" says so. Windows only (on Linux the help is a viewer of the
# program's own).
sc_begin
request="$SC_TMP/help-request.txt"
mkdir -p "$SC_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$request" >"$SC_TMP/bin/xdg-open"
chmod +x "$SC_TMP/bin/xdg-open"
export PATH="$SC_TMP/bin:$PATH"
sc_start_main
sc_click "$main" 272 324                    # Button5 "Ｈｅｌｐ"
deadline=$((SECONDS + 40))
until [[ -s $request ]]; do
  ((SECONDS < deadline)) || sc_fail "no browser was started"
  sleep 0.2
done
sleep 0.5
address=$(<"$request")
expected="file://$(cd "$(dirname "$SC_PROGRAM")" && pwd -P)/VOKTA2_E.html"
[[ $address == "$expected" ]] || sc_fail "the browser was given $address, not $expected"
sc_find_window "ヘルプ" >/dev/null && sc_fail "a help error box came up"

# No program opens web addresses or HTML files any more.
for key in 'HKCR\http' 'HKCR\https' 'HKCR\htmlfile' 'HKCR\file'; do
  sc_windows_command reg delete "$key" /f >/dev/null 2>&1
done
rm -f "$request"
sc_click "$main" 272 324
sc_wait_window "ヘルプ"
sc_shot "$SC_TMP/no-browser.png"
sc_answer "ヘルプ"
[[ -e $request ]] && sc_fail "a browser was started without an association: $(<"$request")"
sc_close_main
