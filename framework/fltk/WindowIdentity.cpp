/*
 * Writes a window's title and, for a dialog, its type as X properties; the X id they are set on
 * exists once FLTK has shown the window, so ShowWindow shows first and writes after, at the first
 * showing alone.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/WindowIdentity.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace fw::fltk {

namespace {

void MarkDialog(Fl_Window& window) {
    Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(fl_display, fl_xid(&window), type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
}

}  // namespace

// Latin-1 titles as STRING, others as compound text, as ICCCM has it.
void NameWindow(Fl_Window& window) {
    // Before the window is shown there is no X id to write to, and without a label no text to
    // convert.
    if (!window.shown() || !window.label()) return;
    char* titles[] = {const_cast<char*>(window.label())};
    XTextProperty name{};
    if (Xutf8TextListToTextProperty(fl_display, titles, 1, XStdICCTextStyle, &name) != Success) return;
    XSetWMName(fl_display, fl_xid(&window), &name);
    XSetWMIconName(fl_display, fl_xid(&window), &name);
    XFree(name.value);
}

void ShowWindow(Fl_Window& window, WindowType type) {
    const bool first = !window.shown();
    window.show();
    if (!first || !window.shown()) return;
    if (type == WindowType::Dialog) MarkDialog(window);
    NameWindow(window);
}

}  // namespace fw::fltk
