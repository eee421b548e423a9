#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/RunningCopy.h"

#include <X11/Xutil.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/WindowIdentity.h"

namespace fw::fltk {

namespace {

// How deep below the root a client window may lie: a window manager puts
// each inside a frame, some inside a further one.
constexpr int kClientDepth = 3;

bool IsMainWindowOfOurs(Window window) {
    XClassHint hint{};
    if (!XGetClassHint(fl_display, window, &hint)) return false;
    // FLTK gives the class with a capital: "vokta", "Vokta".
    const bool ours = hint.res_class && strcasecmp(hint.res_class, kWindowClass) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    Window owner = 0;
    return ours && !XGetTransientForHint(fl_display, window, &owner);
}

// The first such window at or below window.
Window FindMainWindow(Window window, int depth) {
    if (IsMainWindowOfOurs(window)) return window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (depth == 0 || !XQueryTree(fl_display, window, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) found = FindMainWindow(children[i], depth - 1);
    if (children) XFree(children);
    return found;
}

// The time of the user's action that started this copy: the launcher's
// startup notification carries it as "..._TIME<time>"; else the last event
// this copy had (the press that closed its message box).
Time StartTime() {
    if (const char* id = std::getenv("DESKTOP_STARTUP_ID"))
        if (const char* at = std::strstr(id, "_TIME")) return std::strtoul(at + 5, nullptr, 10);
    return fl_event_time;
}

void AskWindowManager(Window window, Time time) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // asked by an application
    event.xclient.data.l[1] = static_cast<long>(time);
    event.xclient.data.l[2] = 0;  // none of its windows is active
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void ActivateRunningCopy() {
    if (!fl_display) return;
    XSync(fl_display, False);  // our own message box is gone from the server
    const Window window = FindMainWindow(RootWindow(fl_display, fl_screen), kClientDepth);
    if (!window) return;
    if (WindowManagerRunning()) {
        AskWindowManager(window, StartTime());
    } else {
        XMapRaised(fl_display, window);
        XSetInputFocus(fl_display, window, RevertToPointerRoot, CurrentTime);
    }
    XSync(fl_display, False);
}

}  // namespace fw::fltk
