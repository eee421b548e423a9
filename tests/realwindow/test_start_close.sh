#!/usr/bin/env bash
# vokta starts, its main window "ヴォクタル" maps centred at 553 x 395 (the
# outer box, a window manager's frame included), and the close box ends the
# program with exit code 0.
#   test_start_close.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_start_close.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb
rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW

rw_outer "$main"
read -r x y width height <<<"$RW_OUTER"
[[ $width == 553 && $height == 395 ]] || rw_fail "main window is ${width}x${height}, not 553x395"
# No stored placement in the fresh home: centred on the 1280 x 1024 screen.
[[ $x == 363 && $y == 314 ]] || rw_fail "main window at $x,$y, not centred at 363,314"
rw_shot "$RW_TMP/main-window.png"

rw_close "$main"
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT after the close box: $(cat "$RW_TMP/program.log")"
rw_log "ok"
