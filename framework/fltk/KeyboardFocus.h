#pragma once
// Without a window manager (a bare X server, as under Xvfb) nobody gives a
// new window the keyboard: the X focus stays "pointer root" and FLTK loses
// its focus widget whenever a grab ends. Our windows then take the X focus
// themselves, as a window manager would give it. With a window manager this
// does nothing: focus is its business.
class Fl_Window;

namespace fw::fltk {

// True when a window manager runs on the display's screen.
bool WindowManagerRunning();
// True when the window is mapped and on the screen (asks the X server).
bool Viewable(Fl_Window* window);

// Gives window the X keyboard focus when no window manager runs and the
// window is mapped.
void TakeKeyboardFocus(Fl_Window* window);
// The same for a window known to be viewable (one that has drawn), without
// asking the X server whether it is.
void TakeKeyboardFocusOfViewable(Fl_Window* window);

}  // namespace fw::fltk
