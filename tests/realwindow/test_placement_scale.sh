#!/usr/bin/env bash
# Placement across a change of scale on one 2560 x 1600 screen: a run at
# Xft.dpi 96, then one at 192. The position is stored in screen pixels, the
# size in units: the main window centred at 96 dpi comes back at 192 dpi at
# the same left and top pixels, 553 x 395 units outer (1106 x 790 pixels,
# within the frame's rounding), and the About box's client area is 688 x 604.
# A position stored off the screen is moved in as little as it takes.
#   test_placement_scale.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_placement_scale.sh PATH-TO-VOKTA}

RW_SCREEN=2560x1600
rw_setup
rw_start_xvfb
command -v xrdb >/dev/null || rw_fail "xrdb is not installed"
hive="$XDG_CONFIG_HOME/vokta/registry.reg"

at_dpi() { echo "Xft.dpi: $1" | xrdb -nocpp -merge || rw_fail "xrdb failed"; }

# Waits until window $1's outer box passes the check $2 on RW_OUTER's words.
wait_outer() {
  local deadline=$((SECONDS + 5)) x y w h
  while ((SECONDS < deadline)); do
    rw_outer "$1"
    read -r x y w h <<<"$RW_OUTER"
    eval "$2" && return 0
    sleep 0.1
  done
  rw_fail "window $1 at $RW_OUTER (outer): not $2"
}

start_main() {
  rw_start "$program"
  rw_wait_window "ヴォクタル"
  main=$RW_WINDOW
}

stop_main() {
  rw_close "$main"
  rw_wait_exit 10
  [[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
}

# Button6 "Ａｂｏｕｔ" at 384,312 145 x 25 units, pressed at scale $1; OK.
about_client() {
  xdotool mousemove --window "$main" $((456 * $1)) $((324 * $1)) click 1
  rw_wait_window "About..."
  about=$RW_WINDOW
  sleep 0.5
  rw_geometry "$about"
  about_size="${RW_W}x$RW_H"
  xdotool mousemove --window "$about" $((170 * $1)) $((280 * $1)) click 1
  rw_wait_window_gone "About..."
}

at_dpi 96
start_main
wait_outer "$main" '((x == (2560 - 553) / 2 && y == (1600 - 395) / 2 && w == 553 && h == 395))'
about_client 1
[[ $about_size == 344x302 ]] || rw_fail "at 96 dpi the About box's client area is $about_size"
stop_main
grep -q "\"Left\"=dword:$(printf %08x $(((2560 - 553) / 2)))" "$hive" ||
  rw_fail "the left edge is not stored in pixels: $(cat "$hive")"

at_dpi 192
start_main
left=$(((2560 - 553) / 2)) top=$(((1600 - 395) / 2))
wait_outer "$main" "((x == $left && y == $top && w >= 1104 && w <= 1108 && h >= 788 && h <= 792))"
about_client 2
[[ $about_size == 688x604 ]] || rw_fail "at 192 dpi the About box's client area is $about_size, not 688x604"
stop_main
grep -q "\"Left\"=dword:$(printf %08x "$left")" "$hive" && grep -q "\"Width\"=dword:$(printf %08x 553)" "$hive" ||
  rw_fail "at 192 dpi the placement is not stored as $left pixels, 553 units: $(cat "$hive")"

# Stored past the bottom right corner: the window comes back whole on the
# screen, against that corner (within the frame's rounding).
sed -i "s/\"Left\"=dword:.*/\"Left\"=dword:$(printf %08x 2400)/; s/\"Top\"=dword:.*/\"Top\"=dword:$(printf %08x 1500)/" "$hive"
start_main
wait_outer "$main" '((x + w <= 2560 && x + w >= 2556 && y + h <= 1600 && y + h >= 1596 && w >= 1104))'
stop_main
rw_log "ok"
