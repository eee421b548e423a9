# vokta starts, its main window "ヴォクタル" maps centred on the 1280 x 1024
# screen with the outer box 553 x 395 (on Windows a resizable frame around
# a 545 x 368 client area, and the status bar control along its bottom 19 px
# high, its top edge a line of the frame's shadow colour). The close box
# ends the program with exit code 0, storing that outer box as the main
# window's placement.
sc_begin
sc_start_main
sc_outer "$main"
# No stored placement in the fresh home: (1280 - 553) / 2, (1024 - 395) / 2.
[[ $SC_OUTER == "363 314 553 395" ]] || sc_fail "main window's outer box is $SC_OUTER, not 363 314 553 395"
sc_shot "$SC_TMP/main-window.png"

if sc_platform windows; then
  # Windows' sizing frame is 4 px each side, its caption 19 px. On bare
  # Xvfb nothing frames the X window, the client area, and it sits where
  # Windows has it; a window manager places its own frame there instead.
  sc_client "$main"
  [[ "$SC_W $SC_H" == "545 368" ]] || sc_fail "client area ${SC_W}x$SC_H, not 545x368"
  if [[ $SC_WM == none ]]; then
    [[ "$SC_X $SC_Y" == "367 337" ]] || sc_fail "client area at $SC_X $SC_Y, not 367 337"
  fi
  # The column 10 px in from the client area's left, from 40 px above its
  # bottom: the bar's top line is the last row that differs from the face.
  column=$(convert "$SC_TMP/main-window.png" -crop "1x40+$((SC_X + 10))+$((SC_Y + SC_H - 40))" +repage -depth 8 txt:- |
    sed -n 's/^0,\([0-9]*\): .*#\([0-9A-F]\{6\}\).*/\1 \2/p')
  face=$(awk 'NR == 2 {print $2}' <<<"$column")
  top=$(awk -v face="$face" '$2 != face {row = $1} END {print row}' <<<"$column")
  [[ -n $top && $((40 - top)) == 19 ]] || sc_fail "the status bar is $((40 - ${top:-40})) px high, not 19"
fi
sc_close_main
sc_expect_settings UNIT1 Left=363 Top=314 Width=553 Height=395
