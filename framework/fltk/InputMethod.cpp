#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/InputMethod.h"

#include <FL/Fl.H>

extern XIC fl_xim_ic;  // FLTK's: the input context its key handling reads through

namespace fw::fltk {

namespace {

// No server has this name: opening an input method of it fails after one
// look at the root window's list of servers, without reading any Compose
// table (an empty name or "none" would choose the local one, which does).
constexpr char kNoInputMethod[] = "@im=vokta-opens-it-later";
constexpr XIMStyle kRootWindowStyle = XIMPreeditNothing | XIMStatusNothing;

struct State {
    XIM method = nullptr;
    bool opened = false;
    Window focused = 0;        // the window of ours that has the keyboard, if any
    Window contextWindow = 0;  // the window fl_xim_ic is made for
};
State& Current() {
    static State state;
    return state;
}

void DropContext() {
    if (fl_xim_ic) XDestroyIC(fl_xim_ic);
    fl_xim_ic = nullptr;
    Current().contextWindow = 0;
}

// A context on window, as FLTK makes one for each window that gains the
// keyboard: a context's client window is fixed once it is set.
void MakeContext(Window window) {
    State& state = Current();
    DropContext();
    fl_xim_ic = XCreateIC(state.method, XNInputStyle, kRootWindowStyle, XNClientWindow, window, XNFocusWindow,
                          window, nullptr);
    if (fl_xim_ic) state.contextWindow = window;
}

// The context moves to the window that has the keyboard: one that gained
// it, or one a key came to (with no window manager the keyboard can follow
// the pointer, without any focus event). An event may still come for a
// window that is gone (a box just closed, the main window as the program
// ends), which FLTK no longer knows: a context on it would be an X error.
void FollowWindow(Window window) {
    State& state = Current();
    if (!state.method || window == state.contextWindow || !fl_find(window)) return;
    MakeContext(window);
    if (fl_xim_ic) XSetICFocus(fl_xim_ic);
}

bool SupportsRootWindowStyle(XIM method) {
    XIMStyles* styles = nullptr;
    if (XGetIMValues(method, XNQueryInputStyle, &styles, nullptr) || !styles) return false;
    bool supported = false;
    for (unsigned short i = 0; i < styles->count_styles; ++i)
        supported = supported || styles->supported_styles[i] == kRootWindowStyle;
    XFree(styles);
    return supported;
}

void OpenInputMethod(void*) {
    State& state = Current();
    if (state.opened) return;
    state.opened = true;
    XSetLocaleModifiers("");
    state.method = XOpenIM(fl_display, nullptr, nullptr, nullptr);
    // FLTK opens one of its own when a window of it gains the keyboard
    // while it has none: under the name no server has, that fails at once
    // instead of reading the Compose table a second time.
    XSetLocaleModifiers(kNoInputMethod);
    if (!state.method) return;
    if (!SupportsRootWindowStyle(state.method)) {
        XCloseIM(state.method);
        state.method = nullptr;
        return;
    }
    if (state.focused) FollowWindow(state.focused);
}

// Before FLTK sees the event: the context follows the keyboard, and goes
// with the window it is for; the end of a window FLTK no longer knows is
// kept from it.
int FollowKeyboard(void* event, void*) {
    const XEvent& x = *static_cast<const XEvent*>(event);
    State& state = Current();
    if (x.type == KeyPress) {
        // A key typed before the first frame is out is read as every later
        // one is, through the input method.
        if (!state.opened) {
            Fl::remove_timeout(OpenInputMethod);
            OpenInputMethod(nullptr);
        }
        FollowWindow(x.xkey.window);
    } else if (x.type == FocusIn) {
        state.focused = x.xfocus.window;
        FollowWindow(state.focused);
    } else if (x.type == FocusOut && x.xfocus.window == state.focused) {
        state.focused = 0;
    } else if (x.type == DestroyNotify) {
        if (x.xdestroywindow.window == state.contextWindow) DropContext();
        // FLTK takes the end of a window it no longer knows (each box or
        // dialog that closed) for a sign that the input method's server
        // has gone, and opens an input method to see: the Compose table
        // read again each time. The event is nothing else to it.
        if (!fl_find(x.xany.window)) return 1;
    }
    return 0;
}

// FLTK warns on stderr when it cannot open an input method; here it is
// expected.
void IgnoreWarning(const char*, ...) {}

}  // namespace

void OpenDisplayWithoutInputMethod(Display* display) {
    XSetLocaleModifiers(kNoInputMethod);
    Fl::add_system_handler(FollowKeyboard, nullptr);
    const auto warning = Fl::warning;
    Fl::warning = IgnoreWarning;
    fl_open_display(display);
    Fl::warning = warning;
}

void OpenInputMethodSoon() {
    if (!Current().opened && !Fl::has_timeout(OpenInputMethod)) Fl::add_timeout(0.0, OpenInputMethod);
}

}  // namespace fw::fltk
