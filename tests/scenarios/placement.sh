# Each window reopens where and as large as it was closed: the main window
# after the program is started again, the About box when it is opened
# again. Both start centred when nothing is stored. Places and sizes are
# outer boxes, as the program stores them (a window manager's frame, or
# Windows' own, included); the About box's client area is 344 x 302 with
# or without one.
sc_begin
sc_start_main
sc_wait_outer "$main" "363 314 553 395"

open_about() {
  sc_click "$main" 456 324                  # Button6 "Ａｂｏｕｔ"
  sc_wait_window "About..."
  about=$SC_WINDOW
}
close_about() {
  sc_click "$about" 170 280                 # its OK, 120,268 101 x 25
  sc_wait_window_gone "About..."
}

open_about
sc_client "$about"
[[ "$SC_W $SC_H" == "344 302" ]] || sc_fail "the About box's client area is ${SC_W}x$SC_H, not 344x302"
sc_outer "$about"
read -r x y width height <<<"$SC_OUTER"
centred="$(((1280 - width) / 2)) $(((1024 - height) / 2)) $width $height"
sc_wait_outer "$about" "$centred"
sc_move "$about" 40 60
sc_wait_outer "$about" ! "$centred"
sleep 0.3
sc_outer "$about"
about_moved=$SC_OUTER
close_about
open_about
sc_wait_outer "$about" "$about_moved"
close_about

sc_move "$main" 100 80
sc_resize "$main" 600 450
sc_wait_outer "$main" ! "363 314 553 395"
client_is() { sc_client "$main" && [[ "$SC_W $SC_H" == "$1" ]]; }
sc_wait_until 10 client_is "600 450" || sc_fail "the main window's client area is ${SC_W}x$SC_H, not 600x450"
sc_outer "$main"
main_moved=$SC_OUTER
read -r left top width height <<<"$main_moved"
sc_close_main
sc_expect_settings UNIT1 "Left=$left" "Top=$top" "Width=$width" "Height=$height"

sc_start_main
sc_wait_outer "$main" "$main_moved"
open_about
sc_wait_outer "$about" "$about_moved"
close_about
sc_close_main
