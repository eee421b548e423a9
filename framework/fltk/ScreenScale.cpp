/*
 * Reads the desktop's dpi setting and turns it into the scale that ScreenScale hands out.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ScreenScale.h"

#include <cmath>
#include <cstdlib>

namespace fw::fltk {

namespace {

int XftDpi() {
    fl_open_display();
    const char* value = fl_display ? XGetDefault(fl_display, "Xft", "dpi") : nullptr;
    if (!value) return Scale::BaseDpi;
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    // Text without a leading number, infinities and values outside the range fall back to the
    // base; 95.6 becomes 96.
    return end != value && std::isfinite(dpi) && dpi > 0 && dpi < 10000 ? static_cast<int>(std::lround(dpi))
                                                                         : Scale::BaseDpi;
}

}  // namespace

namespace detail {

Scale screenScale;
bool screenScaleRead = false;

void ReadScreenScale() {
    screenScale = Scale::OfDpi(XftDpi());
    // Set after a fallback too, so the resource is not read again.
    screenScaleRead = true;
}

}  // namespace detail

}  // namespace fw::fltk
