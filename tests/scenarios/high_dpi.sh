# At 192 dpi the windows are drawn at twice their designed size: the main
# window's outer box stays 553 x 395 units, its client area twice what the
# frame leaves of them, counted in whole units; the text is
# twice as tall; the About box's client area is twice 344 x 302, its
# picture filling 600 x 400 pixels. The placement it stores has its
# position in screen pixels and its size in units, and at 96 dpi the window
# reopens at the same pixels with the same units.
sc_begin
sc_set_dpi 192
sc_start_main
sleep 0.5
sc_client "$main"
sc_outer "$main"
read -r x y width height <<<"$SC_OUTER"
sc_log "at 192 dpi: client area $SC_X $SC_Y ${SC_W}x$SC_H, outer box $SC_OUTER"
# The outer box stays 553 x 395 units; each side of the frame counts as its
# pixels in units, rounded up.
units() { echo $((($1 + 1) / 2)); }
left=$((SC_X - x)) top=$((SC_Y - y)) right=$((x + width - SC_X - SC_W)) bottom=$((y + height - SC_Y - SC_H))
client="$((2 * (553 - $(units "$left") - $(units "$right")))) $((2 * (395 - $(units "$top") - $(units "$bottom"))))"
[[ "$SC_W $SC_H" == "$client" ]] || sc_fail "the main window's client area is ${SC_W}x$SC_H, not ${client/ /x}"

# Button4 "終了" at 16,312 145 x 25 units: its caption (15-unit bold) is
# about twice as tall as at 96 dpi.
sc_window_shot "$main" "$SC_TMP/main.png"
glyphs=$(convert "$SC_TMP/main.png" -crop 270x40+40+629 +repage -threshold 30% -negate -trim -format '%h' info:)
((glyphs >= 24 && glyphs <= 34)) || sc_fail "the button's caption is $glyphs pixels tall, not about 30"
sc_log "caption $glyphs pixels tall"

sc_click "$main" 912 648                    # Button6 "Ａｂｏｕｔ", at twice its place
sc_wait_window "About..."
about=$SC_WINDOW
sc_client "$about"
[[ "$SC_W $SC_H" == "688 604" ]] || sc_fail "the About box's client area is ${SC_W}x$SC_H, not 688x604"
sleep 1.5
sc_window_shot "$about" "$SC_TMP/about.png"
# The picture covers pbxView, 40,112 600 x 400 pixels: its warm colours
# reach every edge.
for edge in 600x2+40+112 600x2+40+510 2x400+40+112 2x400+638+112; do
  red=$(convert "$SC_TMP/about.png" -crop "$edge" +repage -format '%[fx:round(mean.r*255)]' info:)
  ((red > 150)) || sc_fail "the picture does not reach $edge (red $red)"
done
sc_shot "$SC_TMP/high-dpi.png"
sc_click "$about" 340 560                   # Button1 "OK", at twice its place
sc_wait_window_gone "About..."
sc_close_main

# Centred on the screen's 1280 x 1024 pixels: 1106 x 790 pixels outer.
sc_expect_settings UNIT1 Left=87 Top=117 Width=553 Height=395
# At 96 dpi the same place, the size's units the same pixels.
sc_set_dpi 96
sc_start_main
sc_wait_outer "$main" "87 117 553 395"
sc_close_main
