#pragma once
// The main window of another copy of the program on this display, brought
// to the front for a second start. The main window is the one of class
// "vokta" that is transient for no other window.

namespace fw::fltk {

// Activates that window: through the window manager's _NET_ACTIVE_WINDOW
// with the time of the user's start (the startup notification's, else the
// user's last event here), or, on a bare X server, by raising it and
// giving it the keyboard. Nothing when there is none.
void ActivateRunningCopy();

}  // namespace fw::fltk
