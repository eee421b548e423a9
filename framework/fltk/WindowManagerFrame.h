#pragma once
// The frame a window manager puts around our windows: read from the window
// once it is framed, and remembered for each border kind, so that the next
// window of that kind knows its frame before it is mapped.
#include <optional>

#include "framework/ui/Form.h"
#include "framework/ui/WindowFrame.h"

class Fl_Window;

namespace fw::fltk {

// The frame around a mapped window: the _NET_FRAME_EXTENTS the window
// manager reports, else the window's place in the frame it was put into.
// nullopt while no window manager has framed it.
std::optional<FrameExtents> ReadFrame(Fl_Window* window);

// The frame last read for a window of this border kind; none without a
// window manager.
FrameExtents ExpectedFrame(FormBorder border);
void RememberFrame(FormBorder border, const FrameExtents& frame);

}  // namespace fw::fltk
