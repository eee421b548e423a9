#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FltkStartUp.h"

#include <FL/Fl.H>

#include <clocale>
#include <cstdlib>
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

}  // namespace

void PrepareFltk() {
    std::setlocale(LC_CTYPE, "");
    ReadOptionsQuietly();
}

}  // namespace fw::fltk
