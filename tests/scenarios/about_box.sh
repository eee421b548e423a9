# The About button opens the modal "About..." box, its client area 344 x 302
# with or without a window manager's frame. Its credits scroll up over the
# picture: none shows before the first line can have entered, text shows
# later, two frames a second apart differ in the paint box and nowhere
# else in the box. The close box closes it and the main window goes on;
# opened again, OK closes it. (On Linux the OK button shows whole, its
# classic dark bottom edge drawn; on Windows the paint box, a window of its
# own, is named by the credits it scrolls, as a screen reader reads it.)
sc_begin
sc_start_main

open_about() {
  sc_click "$main" 456 324                  # Button6 "Ａｂｏｕｔ"
  sc_wait_window "About..."
  about=$SC_WINDOW
}

open_about
sc_client "$about"
[[ "$SC_W $SC_H" == "344 302" ]] || sc_fail "the box's client area is ${SC_W}x$SC_H, not 344x302"

# The paint box: 300 x 200 at 20,56 in the box (Panel1 12,4 + 8,52).
view="300x200+$((SC_X + 20))+$((SC_Y + 56))"
frame() {
  sleep "$1"
  import -display "$DISPLAY" -window root -crop "$view" +repage "$SC_TMP/$2.png" || sc_fail "screenshot $2 failed"
}
# Pixels of frame $1 as dark as the black text.
dark_pixels() {
  convert "$SC_TMP/$1.png" -colorspace gray -threshold 20% -negate -format '%[fx:round(mean*w*h)]' info:
}
frame 0.2 early                             # the first line enters at the bottom after about a second
sleep 2.3
sc_window_shot "$about" "$SC_TMP/box-later.png"
frame 0 later
sleep 1
sc_window_shot "$about" "$SC_TMP/box-latest.png"
frame 0 latest
(($(dark_pixels early) == 0)) || sc_fail "text shown before the first line can have entered"
(($(dark_pixels later) > 50)) || sc_fail "no credit text after 2.5 seconds"
[[ $(compare -metric AE "$SC_TMP/later.png" "$SC_TMP/latest.png" null: 2>&1) != 0 ]] || sc_fail "the credits do not move"
for shot in box-later box-latest; do
  convert "$SC_TMP/$shot.png" -fill black -draw "rectangle 20,56 319,255" "$SC_TMP/$shot-rest.png"
done
[[ $(compare -metric AE "$SC_TMP/box-later-rest.png" "$SC_TMP/box-latest-rest.png" null: 2>&1) == 0 ]] ||
  sc_fail "the box changed outside its paint box"
sc_shot "$SC_TMP/about-box.png"
if sc_platform linux; then
  # The OK button, 120,268 101 x 25, shows whole: the box's own picture
  # holds the dark lines of the classic button's bottom edge.
  edge=$(convert "$SC_TMP/box-latest.png" -crop 97x2+122+291 +repage txt:- | grep -ciE '#(000000|404040)')
  ((edge > 150)) || sc_fail "the OK button's bottom edge does not show ($edge dark pixels)"
else
  sc_control_texts "About..." >"$SC_TMP/texts"
  grep -q $'^VoktaSurface\t.*改造プログラム.*Version 1.00' "$SC_TMP/texts" ||
    sc_fail "no window of the box reads the credits: $(cat "$SC_TMP/texts")"
fi

sc_close "$about"
sc_wait_window_gone "About..."
[[ $(sc_find_window "$SC_MAIN_TITLE") == "$main" ]] || sc_fail "the main window is gone with the box"
kill -0 "$SC_PID" 2>/dev/null || sc_fail "the program ended with the box"
open_about
sc_click "$about" 170 280                   # Button1 "OK"
sc_wait_window_gone "About..."
sc_close_main
