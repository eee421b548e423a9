#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FltkStartUp.h"

#include <FL/Fl.H>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

namespace fw::fltk {

namespace {

void ReadOptionsQuietly() {
    const char* home = std::getenv("HOME");
    std::optional<std::string> saved = home ? std::optional<std::string>(home) : std::nullopt;
    setenv("HOME", "/dev/null", 1);  // "/dev/null/.fltk" cannot be made
    Fl::option(Fl::OPTION_VISIBLE_FOCUS);
    if (saved) setenv("HOME", saved->c_str(), 1);
    else unsetenv("HOME");
}

// The atoms FLTK 1.3 interns as it opens the display and shows its first
// window, and WM_S0, which the keyboard focus asks for.
const char* const StartUpAtoms[] = {
    "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP",
    "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter", "XdndTypeList",
    "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy", "XdndFinished", "text/uri-list",
    "text/plain;charset=UTF-8", "text/plain;charset=utf-8", "text/plain", "TEXT", "COMPOUND_TEXT",
    "UTF8_STRING", "image/bmp", "image/png", "INCR", "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME",
    "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_FULLSCREEN_MONITORS",
    "_NET_WORKAREA", "_NET_WM_ICON", "_NET_ACTIVE_WINDOW", "WM_LOCALE_NAME", "WM_S0"};

// An X error is reported and the program goes on, as under FLTK's own
// handler (Xlib's default one ends the program).
int ReportXError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "vokta: X error: %s (request %d)\n", text, error->request_code);
    return 0;
}

void OpenDisplay() {
    XSetLocaleModifiers("");
    XSetErrorHandler(ReportXError);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));  // as FLTK says it
    Atom atoms[std::size(StartUpAtoms)];
    XInternAtoms(display, const_cast<char**>(StartUpAtoms), static_cast<int>(std::size(StartUpAtoms)), False,
                 atoms);
    fl_open_display(display);
}

}  // namespace

void StartFltk() {
    std::setlocale(LC_CTYPE, "");
    ReadOptionsQuietly();
    OpenDisplay();
}

}  // namespace fw::fltk
