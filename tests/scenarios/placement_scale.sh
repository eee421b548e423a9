# Placement across a change of scale on one 2560 x 1600 screen: a run at
# 96 dpi, then one at 192. The position is stored in screen pixels, the size
# in units: the main window centred at 96 dpi comes back at 192 dpi at the
# same left and top pixels, 553 x 395 units outer (1106 x 790 pixels, within
# the frame's rounding), and the About box's client area is 688 x 604 at
# 192 dpi as it is 344 x 302 at 96. A position stored past the screen's
# corner is moved in as little as it takes.
RW_SCREEN=2560x1600
sc_begin
left=$(((2560 - 553) / 2)) top=$(((1600 - 395) / 2))

# Waits until the main window's outer box passes the check $1 on x y w h.
wait_outer() {
  local deadline=$((SECONDS + 5)) x y w h
  while ((SECONDS < deadline)); do
    sc_outer "$main"
    read -r x y w h <<<"$SC_OUTER"
    eval "$1" && return 0
    sleep 0.1
  done
  sc_fail "the main window's outer box is $SC_OUTER: not $1"
}

# Button6 "Ａｂｏｕｔ" at 384,312 145 x 25 units and the box's OK at
# 120,268 101 x 25, pressed at scale $1; sets about_size, its client area.
about_client() {
  sc_click "$main" $((456 * $1)) $((324 * $1))
  sc_wait_window "About..."
  local about=$SC_WINDOW
  sleep 0.5
  sc_client "$about"
  about_size="${SC_W}x$SC_H"
  sc_click "$about" $((170 * $1)) $((280 * $1))
  sc_wait_window_gone "About..."
}

sc_set_dpi 96
sc_start_main
wait_outer "((x == $left && y == $top && w == 553 && h == 395))"
about_client 1
[[ $about_size == 344x302 ]] || sc_fail "at 96 dpi the About box's client area is $about_size"
sc_close_main
sc_settings UNIT1 | grep -qx "Left=$left" || sc_fail "the left edge is not stored in pixels: $(sc_settings UNIT1)"

sc_set_dpi 192
sc_start_main
wait_outer "((x == $left && y == $top && w >= 1104 && w <= 1108 && h >= 788 && h <= 792))"
about_client 2
[[ $about_size == 688x604 ]] || sc_fail "at 192 dpi the About box's client area is $about_size, not 688x604"
sc_close_main
sc_expect_settings UNIT1 "Left=$left" "Top=$top" "Width=553" "Height=395"

# Stored past the bottom right corner: the window comes back whole on the
# screen, against that corner (within the frame's rounding).
sc_put_setting UNIT1 Left 2400
sc_put_setting UNIT1 Top 1500
sc_start_main
wait_outer '((x + w <= 2560 && x + w >= 2556 && y + h <= 1600 && y + h >= 1596 && w >= 1104))'
sc_close_main
