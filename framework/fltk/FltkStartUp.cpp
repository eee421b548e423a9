#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FltkStartUp.h"

#include <FL/Fl.H>
#include <FL/Fl_Preferences.H>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>

#include "framework/fltk/InputMethod.h"

namespace fw::fltk {

namespace {

// FLTK's options as it has them without any preferences file, under the
// names its preferences give them.
struct OptionDefault {
    Fl::Fl_Option Option;
    const char* Name;
    int Value;
};
constexpr OptionDefault OptionDefaults[] = {
    {Fl::OPTION_ARROW_FOCUS, "ArrowFocus", 0},   {Fl::OPTION_VISIBLE_FOCUS, "VisibleFocus", 1},
    {Fl::OPTION_DND_TEXT, "DNDText", 1},         {Fl::OPTION_SHOW_TOOLTIPS, "ShowTooltips", 1},
    {Fl::OPTION_FNFC_USES_GTK, "FNFCUsesGTK", 1},
};
using OptionValues = unsigned char[Fl::OPTION_LAST];

// Fl::option() fills FLTK's options, the first time one is asked for, from
// the system's preferences and the user's ~/.fltk, and it opens the system's
// in a way that marks them changed: run as root, each start would rewrite
// /etc/fltk/fltk.org/fltk.prefs. They are read here without that and put
// where FLTK keeps them, in members it keeps private: an explicit
// instantiation is where C++ lets code name a private member.
template <OptionValues* Options, unsigned char* Read>
struct FltkOptionStore {
    friend void StoreFltkOptions(const OptionValues& values) {
        std::copy(std::begin(values), std::end(values), *Options);
        *Read = 1;
    }
};
void StoreFltkOptions(const OptionValues& values);
template struct FltkOptionStore<&Fl::options_, &Fl::options_read_>;

// The system's settings of FLTK's options over its defaults. The user's
// ~/.fltk is not read (FLTK would make that folder, outside the XDG
// directories); the group is opened by its index, which marks nothing
// changed, where opening it by name would.
void ReadOptions() {
    OptionValues values{};
    for (const OptionDefault& option : OptionDefaults) values[option.Option] = option.Value;
    Fl_Preferences system(Fl_Preferences::SYSTEM, "fltk.org", "fltk");
    for (int group = 0; group < system.groups(); ++group) {
        if (std::strcmp(system.group(group), "options") != 0) continue;
        Fl_Preferences options(system, group);
        for (const OptionDefault& option : OptionDefaults) {
            int value = option.Value;
            options.get(option.Name, value, option.Value);
            values[option.Option] = value != 0;
        }
    }
    StoreFltkOptions(values);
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
    XSetErrorHandler(ReportXError);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));  // as FLTK says it
    Atom atoms[std::size(StartUpAtoms)];
    XInternAtoms(display, const_cast<char**>(StartUpAtoms), static_cast<int>(std::size(StartUpAtoms)), False,
                 atoms);
    OpenDisplayWithoutInputMethod(display);
}

// Joined before the program ends, however it ends (FLTK ends it with
// exit() when the display cannot be opened or is lost).
struct FontLoader {
    std::thread thread;
    ~FontLoader() { Await(); }
    void Await() {
        if (thread.joinable()) thread.join();
    }
};
FontLoader& Fonts() {
    static FontLoader loader;
    return loader;
}

}  // namespace

void StartFltk() {
    std::setlocale(LC_CTYPE, "");
    // One malloc arena for both threads: a second would hold its own
    // free pages, a fifth of a megabyte more.
    mallopt(M_ARENA_MAX, 1);
    Fonts().thread = std::thread([] { FcInit(); });
    ReadOptions();
    OpenDisplay();
}

void AwaitFonts() { Fonts().Await(); }

}  // namespace fw::fltk
