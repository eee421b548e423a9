#pragma once
// The X input method, opened once the first frame is out instead of as the
// display opens, where FLTK 1.3 opens it: its Compose table and the core
// font set FLTK makes for it would hold up the first frame by some 17 ms.
// A key that comes before that opens it at once, so every key is read
// through it (an input method server, or the local Compose processing), as
// under FLTK's own.
//
// FLTK keeps its input method to itself but reads keys through the input
// context it exports (fl_xim_ic), setting and unsetting its focus as its
// windows gain and lose the keyboard. Ours is made in the root-window style
// (the server shows what is being composed in a window of its own) and
// follows the keyboard from window to window, as FLTK's would.
#include "framework/fltk/Xlib.h"

namespace fw::fltk {

// Hands the display to FLTK (fl_open_display) with FLTK's own open of an
// input method made to fail at once, and follows the windows that gain the
// keyboard from then on.
void OpenDisplayWithoutInputMethod(Display* display);
// Opens the input method as the user's settings (XMODIFIERS) choose, with
// an input context on the window that has the keyboard, once the event loop
// next runs (after the frame being drawn is out), or at the first key if
// that comes sooner. Once; a display without one is left without, as FLTK
// leaves it.
void OpenInputMethodSoon();

}  // namespace fw::fltk
