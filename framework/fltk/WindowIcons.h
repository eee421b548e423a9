#pragma once
// The program's icons, given to its windows once the first frame is out: a
// window manager reads and scales a window's icons as it frames it, which
// would hold up that first frame. Windows made later have them as they are
// made.
#include <FL/Fl_RGB_Image.H>

#include <vector>

namespace fw::fltk {

// The icons, each size once; the caller keeps them for the program's life.
void SetProgramIcons(std::vector<const Fl_RGB_Image*> icons);
// A window's first frame is out: when the event loop next runs, every shown
// window takes the icons, and every window made from then on. Once.
void GiveIconsSoon();

}  // namespace fw::fltk
