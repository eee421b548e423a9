#pragma once
// The scale of the X screen, from the Xft.dpi resource as the desktops set
// it (96 dpi when it is unset): one for every window, read once.
#include "framework/ui/Scale.h"

namespace fw::fltk {

const Scale& ScreenScale();
// A length in units on the screen, and a line one (or n) units wide.
inline int Px(int units) { return ScreenScale().Pixels(units); }
inline int LinePx(int units = 1) { return ScreenScale().Line(units); }

// A length in units that reads as its pixels on the screen, for the
// constants of a layout.
struct Length {
    int InUnits;
    operator int() const { return Px(InUnits); }
};

}  // namespace fw::fltk
