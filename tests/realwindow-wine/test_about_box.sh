#!/usr/bin/env bash
# The About box: a fixed dialog frame around a 344 x 302 client area; its
# credits scroll over the picture (two frames a second apart differ in the
# paint box and nowhere else in the box), and the paint box's window text,
# which screen readers read, is the credits; OK closes it.
#   test_about_box.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_about_box.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_click "$main" 456 324                    # Button6 "Ａｂｏｕｔ"
rw_wait_window "About..."
about=$RW_WINDOW
rw_geometry "$about"
[[ "$RW_W $RW_H" == "344 302" ]] || rw_fail "About box client area ${RW_W}x$RW_H, not 344x302"
# By 2.5 s the first credit line (line 11, at 209 px, one pixel a tick) is
# well inside the 200 px picture.
sleep 2.5
import -display "$DISPLAY" -window "$about" "$RW_TMP/about1.png" || rw_fail "no screenshot of the box"
sleep 1
import -display "$DISPLAY" -window "$about" "$RW_TMP/about2.png" || rw_fail "no screenshot of the box"
rw_shot "$RW_TMP/about.png"
# pbxView: 8,52 300 x 200 inside Panel1 at 12,4.
paintbox=300x200+20+56
[[ $(compare -metric AE "$RW_TMP/about1.png" "$RW_TMP/about2.png" null: 2>&1) != 0 ]] ||
  rw_fail "the credits did not move"
[[ $(compare -metric AE -crop "$paintbox" "$RW_TMP/about1.png" "$RW_TMP/about2.png" null: 2>&1) != 0 ]] ||
  rw_fail "the paint box did not change"
for shot in about1 about2; do convert "$RW_TMP/$shot.png" -fill black -draw "rectangle 20,56 319,255" "$RW_TMP/$shot-rest.png"; done
[[ $(compare -metric AE "$RW_TMP/about1-rest.png" "$RW_TMP/about2-rest.png" null: 2>&1) == 0 ]] ||
  rw_fail "the box changed outside its paint box"

# The paint box, a window of our own class, is named by the credits it scrolls.
"$RW_WINE_RUN" "$RW_TMP/wine" "$RW_WINDOW_FACTS" texts "About..." >"$RW_TMP/texts" 2>/dev/null ||
  rw_fail "the About box's windows could not be listed"
grep -q $'^VoktaSurface\t.*改造プログラム.*Version 1.00' "$RW_TMP/texts" ||
  rw_fail "no window of the box reads the credits: $(cat "$RW_TMP/texts")"

rw_click "$about" 170 280                   # Button1 "OK"
rw_wait_window_gone "About..."
kill -0 "$RW_PID" 2>/dev/null || rw_fail "the program ended with the box"
rw_close "$main"
rw_wait_exit 20
rw_log "ok"
