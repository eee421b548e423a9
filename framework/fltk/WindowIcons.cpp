/*
 * Holds the icon list until a zero timeout passes it to FLTK's default and the shown windows.
 */
#include "framework/fltk/WindowIcons.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace fw::fltk {

namespace {

struct State {
    std::vector<const Fl_RGB_Image*> icons;
    bool given = false;
};
State& Current() {
    static State state;
    return state;
}

void GiveIcons(void*) {
    State& state = Current();
    state.given = true;
    const int count = static_cast<int>(state.icons.size());
    Fl_Window::default_icons(state.icons.data(), count);
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window))
        window->icons(state.icons.data(), count);
}

}  // namespace

void SetProgramIcons(std::vector<const Fl_RGB_Image*> icons) {
    Current().icons = std::move(icons);
    // After the first giving GiveIconsSoon queues nothing, so a new list goes out here.
    if (Current().given) GiveIcons(nullptr);
}

void GiveIconsSoon() {
    // Several windows' first frames may come before the timeout runs; it is queued once.
    if (!Current().given && !Fl::has_timeout(GiveIcons)) Fl::add_timeout(0.0, GiveIcons);
}

}  // namespace fw::fltk
