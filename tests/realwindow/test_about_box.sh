#!/usr/bin/env bash
# The About button opens the modal "About..." box; its credits scroll up over
# the background, shadowed; the close box closes it and the main window
# goes on.
#   test_about_box.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_about_box.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
command -v import >/dev/null || rw_fail "ImageMagick's import is not installed"

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
xdotool mousemove --window "$main" 456 324 click 1
rw_wait_window "About..."
about=$RW_WINDOW
rw_geometry "$about"
# Its client area as designed, with or without a window manager's frame.
[[ "$RW_W $RW_H" == "344 302" ]] || rw_fail "the box's client area is ${RW_W}x$RW_H, not 344x302"

# The drawing surface: 300 x 200 at 20,56 in the box (Panel1 12,4 + 8,52).
view="300x200+$((RW_X + 20))+$((RW_Y + 56))"
frame() {
  sleep "$1"
  import -display "$DISPLAY" -window root -crop "$view" +repage "$RW_TMP/$2.png" ||
    rw_fail "screenshot $2 failed"
}
# Pixels of frame $1 as dark as the black text.
dark_pixels() {
  convert "$RW_TMP/$1.png" -colorspace gray -threshold 20% -negate -format '%[fx:round(mean*w*h)]' info:
}

frame 0.5 early      # the first line enters at the bottom after about a second
frame 3 later
frame 1 latest
(($(dark_pixels early) == 0)) || rw_fail "text shown before the first line can have entered"
(($(dark_pixels later) > 50)) || rw_fail "no credit text after 3.5 seconds"
[[ $(compare -metric AE "$RW_TMP/later.png" "$RW_TMP/latest.png" null: 2>&1) != 0 ]] ||
  rw_fail "the credits do not move"
rw_shot "$RW_TMP/about-box.png"
# The OK button, 120,268 101 x 25, shows whole: the box's own picture
# holds the dark lines of its bottom edge.
import -display "$DISPLAY" -window "$about" "$RW_TMP/box.png" || rw_fail "screenshot of the box failed"
edge=$(convert "$RW_TMP/box.png" -crop 97x2+122+291 +repage txt:- | grep -ciE '#(000000|404040)')
((edge > 150)) || rw_fail "the OK button's bottom edge does not show ($edge dark pixels)"

rw_close "$about"
rw_wait_window_gone "About..."
[[ $(rw_find_window "ヴォクタル") == "$main" ]] || rw_fail "the main window is gone with the box"
kill -0 "$RW_PID" 2>/dev/null || rw_fail "the program ended with the box"
rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
rw_log "ok"
