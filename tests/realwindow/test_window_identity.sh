#!/usr/bin/env bash
# What the windows tell the window manager and other clients: WM_NAME read
# by a client gives the Japanese title itself (not UTF-8 bytes labelled
# Latin-1); the About box and a message box are dialogs
# (_NET_WM_WINDOW_TYPE_DIALOG), the About box's fixed frame is fixed to the
# manager too (equal minimum and maximum size), and under a manager neither
# can be maximised. The main window has its icons (given once its first
# frame is out).
#   test_window_identity.sh PATH-TO-VOKTA
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
program=${1:?usage: test_window_identity.sh PATH-TO-VOKTA}

rw_setup
rw_start_xvfb

# The WM_NAME a client reads, decoded by Xlib in the test's UTF-8 locale.
wm_name() { xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'; }

expect_dialog() {
  local wid=$1 what=$2 hints
  xprop -id "$wid" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG$' ||
    rw_fail "$what is not a dialog: $(xprop -id "$wid" _NET_WM_WINDOW_TYPE)"
  hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
  [[ $(sed -n 's/.*minimum size: //p' <<<"$hints") == "$(sed -n 's/.*maximum size: //p' <<<"$hints")" &&
     $hints == *"minimum size"* ]] || rw_fail "$what has no fixed size for the manager: $hints"
  if [[ -n ${RW_WM:-} ]] && xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    rw_fail "$what may be maximised: $(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)"
  fi
}

rw_start "$program"
rw_wait_window "ヴォクタル"
main=$RW_WINDOW
[[ $(wm_name "$main") == "ヴォクタル" ]] || rw_fail "WM_NAME reads \"$(wm_name "$main")\": $(xprop -id "$main" WM_NAME)"
deadline=$((SECONDS + 5))
until xprop -id "$main" -notype _NET_WM_ICON | grep -q '_NET_WM_ICON =' || ((SECONDS >= deadline)); do sleep 0.1; done
xprop -id "$main" -notype _NET_WM_ICON | grep -q '_NET_WM_ICON =' || rw_fail "the main window has no icons"

rw_click "$main" 456 324                    # Button6 "Ａｂｏｕｔ"
rw_wait_window "About..."
about=$RW_WINDOW
expect_dialog "$about" "the About box"
rw_click "$about" 170 280                   # OK
rw_wait_window_gone "About..."

rw_click "$main" 88 324                     # Button4 "終了"
rw_wait_window "終了"
box=$RW_WINDOW
[[ $(wm_name "$box") == "終了" ]] || rw_fail "the box's WM_NAME reads \"$(wm_name "$box")\""
expect_dialog "$box" "the box 終了"
xdotool key Return                          # はい
rw_wait_exit 10
[[ $RW_EXIT == 0 ]] || rw_fail "exit code $RW_EXIT"
rw_log "ok"
