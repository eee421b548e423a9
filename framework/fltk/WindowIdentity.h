#pragma once
// What a top-level window tells the window manager beyond what FLTK 1.3
// does: its title in WM_NAME in an encoding every client reads (FLTK puts
// the UTF-8 bytes there typed as Latin-1, so an older client shows
// mojibake), and, for a box or a dialog, its type, so that the manager
// frames it as one.
#include <FL/Fl_Window.H>

namespace fw::fltk {

// The class of every window of ours (WM_CLASS), by which a second start
// finds the running copy's main window.
inline constexpr const char* kWindowClass = "vokta";

enum class WindowType { Normal, Dialog };

// Shows the window, then names it and gives it its type, in the requests
// that follow its map, before the manager has looked at it.
void ShowWindow(Fl_Window& window, WindowType type);
// WM_NAME and WM_ICON_NAME again from the window's label, after FLTK wrote
// them for a new one.
void NameWindow(Fl_Window& window);

}  // namespace fw::fltk
