/*
 * Gives a window the X focus where no window manager would. Both entry points require a shown
 * window and a screen without a manager; one then asks the server whether the window is viewable,
 * the other relies on its caller for that.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/KeyboardFocus.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <string>

namespace fw::fltk {

// An ICCCM window manager owns the WM_Sn selection of its screen.
bool WindowManagerRunning() {
    if (!fl_display) return false;
    // Screen 0 gives WM_S0.
    std::string selection = "WM_S" + std::to_string(fl_screen);
    Atom atom = XInternAtom(fl_display, selection.c_str(), False);
    return XGetSelectionOwner(fl_display, atom) != 0;
}

bool Viewable(Fl_Window* window) {
    if (!fl_display || !window || !window->shown()) return false;
    XWindowAttributes attributes;
    return XGetWindowAttributes(fl_display, fl_xid(window), &attributes) && attributes.map_state == IsViewable;
}

namespace {

bool MayTakeKeyboardFocus(Fl_Window* window) {
    return fl_display && window && window->shown() && !WindowManagerRunning();
}

void SetKeyboardFocus(Window xid) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    // A window that already has the focus is left alone.
    if (focus == xid) return;
    XSetInputFocus(fl_display, xid, RevertToPointerRoot, CurrentTime);
    XFlush(fl_display);
}

}  // namespace

void TakeKeyboardFocus(Fl_Window* window) {
    if (!MayTakeKeyboardFocus(window)) return;
    // Waits until the server has handled the requests sent so far, then checks: XSetInputFocus on
    // a window that is not viewable raises a BadMatch error.
    XSync(fl_display, False);
    if (Viewable(window)) SetKeyboardFocus(fl_xid(window));
}

void TakeKeyboardFocusOfViewable(Fl_Window* window) {
    if (MayTakeKeyboardFocus(window)) SetKeyboardFocus(fl_xid(window));
}

}  // namespace fw::fltk
