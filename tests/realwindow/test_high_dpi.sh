#!/usr/bin/env bash
# At Xft.dpi 192 the windows are drawn at twice their designed size: the
# main window's client area and the About box's are twice the designed
# units, the text is twice as tall, and the About box's picture fills its
# 600 x 400 pixels. The placement it stores has the position in screen
# pixels and the size in units, and at 96 dpi the window reopens at the same
# pixels with the same units.
#   test_high_dpi.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_high_dpi.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
command -v xrdb >/dev/null || rw_fail "xrdb is not installed"
echo "Xft.dpi: 192" | xrdb -nocpp -merge || rw_fail "xrdb failed"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_geometry "$main"
rw_frame "$main"
# The outer box stays 553 x 395 units; the frame's pixels count as units
# rounded.
units() { echo $((($1 + 1) / 2)); }
width=$((2 * (553 - $(units "$RW_FRAME_LEFT") - $(units "$RW_FRAME_RIGHT"))))
height=$((2 * (395 - $(units "$RW_FRAME_TOP") - $(units "$RW_FRAME_BOTTOM"))))
[[ "$RW_W $RW_H" == "$width $height" ]] || rw_fail "main window client ${RW_W}x$RW_H, not ${width}x$height"
main_x=$RW_X main_y=$RW_Y

# Button4 "終了" at 16,312 145 x 25 units: its caption (15-unit bold) is
# about twice as tall as at 96 dpi.
import -display "$DISPLAY" -window "$main" "$RW_TMP/main.png" || rw_fail "no screenshot of the main window"
glyphs=$(convert "$RW_TMP/main.png" -crop 270x40+40+629 +repage -threshold 30% -negate -trim -format '%h' info:)
((glyphs >= 24 && glyphs <= 34)) || rw_fail "the button's caption is $glyphs pixels tall, not about 30"

xdotool mousemove --window "$main" 912 648 click 1   # Button6 "Ａｂｏｕｔ"
rw_wait_window "About..."
about=$RW_WINDOW
rw_geometry "$about"
[[ "$RW_W $RW_H" == "688 604" ]] || rw_fail "the About box's client area is ${RW_W}x$RW_H, not 688x604"
sleep 2
import -display "$DISPLAY" -window "$about" "$RW_TMP/about.png" || rw_fail "no screenshot of the box"
# The picture covers pbxView, 40,112 600 x 400 pixels: its warm colours
# reach every edge.
for edge in 600x2+40+112 600x2+40+510 2x400+40+112 2x400+638+112; do
  red=$(convert "$RW_TMP/about.png" -crop "$edge" +repage -format '%[fx:round(mean.r*255)]' info:)
  ((red > 150)) || rw_fail "the picture does not reach $edge (red $red)"
done
rw_shot "$RW_TMP/high-dpi.png"
[[ -n ${RW_SHOTS:-} ]] && cp "$RW_TMP/main.png" "$RW_TMP/about.png" "$RW_SHOTS/"
rw_log "caption $glyphs pixels tall"
rw_close "$about"
rw_wait_window_gone "About..."
rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"

# Centred on the screen's 1280 x 1024 pixels: 1106 x 790 pixels outer.
hive="$XDG_CONFIG_HOME/vokta/registry.reg"
for value in Left=87 Top=117 Width=553 Height=395; do
  grep -q "\"${value%=*}\"=dword:$(printf %08x "${value#*=}")" "$hive" ||
    rw_fail "stored placement is not ${value}: $(grep -A4 -i unit1 "$hive" | tr '\n' ' ')"
done
# At 96 dpi the same place, the size's units the same pixels.
echo "Xft.dpi: 96" | xrdb -nocpp -merge || rw_fail "xrdb failed"
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
sleep 0.5
rw_outer "$main"
[[ $RW_OUTER == "87 117 553 395" ]] || rw_fail "at 96 dpi the main window reopens at $RW_OUTER, not 87 117 553 395"
rw_close "$main"
rw_wait_exit 10
rw_log "ok"
