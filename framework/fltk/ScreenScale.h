#pragma once
// The scale of the X screen, from the Xft.dpi resource as the desktops set
// it (96 dpi when it is unset): one for every window, read once.
#include "framework/ui/Scale.h"

namespace fw::fltk {

namespace detail {
extern Scale screenScale;
extern bool screenScaleRead;
void ReadScreenScale();
}  // namespace detail

// Drawing asks for it often: after the first time it is a plain read.
inline const Scale& ScreenScale() {
    if (!detail::screenScaleRead) detail::ReadScreenScale();
    return detail::screenScale;
}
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
