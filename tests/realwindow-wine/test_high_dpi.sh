#!/usr/bin/env bash
# With the prefix's LogPixels at 192 vokta.exe declares itself DPI-aware
# and draws at twice its designed size: the main window and the About box
# twice their 96-dpi client areas (less what the larger frame takes of the
# main window's outer box), the text twice as tall, the picture filling
# 600 x 400 pixels; the stored placement has its position in screen pixels
# and its size in 96-dpi units.
#   test_high_dpi.sh PATH-TO-VOKTA.EXE
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
program=${1:?usage: test_high_dpi.sh PATH-TO-VOKTA.EXE}

rw_wine_setup
for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  "$RW_WINE_RUN" "$RW_TMP/wine" reg add "$key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null ||
    rw_fail "setting LogPixels failed"
done
rw_start_display
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 1
rw_geometry "$main"
# The client area is whole units at twice their size; the frame, at its own
# pixels, takes about twice as much of the outer box as at 96 dpi.
((RW_W % 2 == 0 && RW_H % 2 == 0 && RW_W >= 1070 && RW_W <= 1100 && RW_H >= 700 && RW_H <= 750)) ||
  rw_fail "main window client ${RW_W}x$RW_H, not about twice 545x368"
import -display "$DISPLAY" -window "$main" "$RW_TMP/main.png" || rw_fail "no screenshot of the main window"
# Button4 "終了" at 16,312 145 x 25: its 15-unit caption about 30 pixels tall.
glyphs=$(convert "$RW_TMP/main.png" -crop 270x40+40+629 +repage -threshold 30% -negate -trim -format '%h' info:)
((glyphs >= 24 && glyphs <= 34)) || rw_fail "the button's caption is $glyphs pixels tall, not about 30"
rw_shot "$RW_TMP/high-dpi-main.png"

rw_click "$main" 912 648                    # Button6 "Ａｂｏｕｔ", at twice its place
rw_wait_window "About..."
about=$RW_WINDOW
sleep 1.5
rw_geometry "$about"
[[ "$RW_W $RW_H" == "688 604" ]] || rw_fail "About box client ${RW_W}x$RW_H, not 688x604"
import -display "$DISPLAY" -window "$about" "$RW_TMP/about.png" || rw_fail "no screenshot of the box"
for edge in 600x2+40+112 600x2+40+510 2x400+40+112 2x400+638+112; do
  red=$(convert "$RW_TMP/about.png" -crop "$edge" +repage -format '%[fx:round(mean.r*255)]' info:)
  ((red > 150)) || rw_fail "the picture does not reach $edge (red $red)"
done
rw_shot "$RW_TMP/high-dpi-about.png"
rw_click "$about" 340 560                   # Button1 "OK"
rw_wait_window_gone "About..."
rw_close "$main"
rw_wait_exit 20
# Centred on the screen's 1280 x 1024 pixels: 1106 x 790 pixels outer.
stored=$(rw_registry 'HKCU\Software\QOV\VOKTA_E\UNIT1' | sort | tr '\n' ' ')
[[ $stored == "Height 395 Left 87 Top 117 Width 553 " ]] || rw_fail "stored placement: $stored"
rw_log "ok"
