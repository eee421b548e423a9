#pragma once
// The window descriptions and the models measure in pixels at 96 dpi; a real
// widgetset shows them at dpi / 96. Boxes are scaled by their edges, so two
// controls that touch still touch and two apart stay apart; lengths (a
// font's height, a border's width) are scaled and rounded on their own.
#include "framework/base/Geometry.h"
#include "framework/ui/WindowFrame.h"

namespace fw {

class Scale {
public:
    static constexpr int BaseDpi = 96;

    Scale() = default;
    // A screen of dpi dots per inch; below 96 or unknown counts as 96, so
    // that the units survive the round trip to pixels and back.
    static Scale OfDpi(int dpi);

    int Dpi() const { return dpi_; }
    double Factor() const { return static_cast<double>(dpi_) / BaseDpi; }
    bool operator==(const Scale&) const = default;

    // A coordinate or length in units, on the screen; and back. At 96 dpi
    // they are the same numbers, without arithmetic: drawing asks often.
    int Pixels(int units) const { return dpi_ == BaseDpi ? units : ScaledPixels(units); }
    int Units(int pixels) const { return dpi_ == BaseDpi ? pixels : ScaledUnits(pixels); }
    // A line that is one unit wide (or n units) is at least a pixel.
    int Line(int units = 1) const;
    Size Pixels(const Size& units) const;
    Size Units(const Size& pixels) const;
    Rect Pixels(const Rect& units) const;
    Rect Units(const Rect& pixels) const;
    FrameExtents Units(const FrameExtents& pixels) const;

private:
    explicit Scale(int dpi) : dpi_(dpi) {}
    int ScaledPixels(int units) const;
    int ScaledUnits(int pixels) const;
    int dpi_ = BaseDpi;
};

// A form's bounds hold its position in screen pixels, which do not change
// with the scale, and its outer size in units, the frame's pixels counted as
// units rounded. Its client box on the screen inside a frame of frame
// pixels; and the bounds a client box on the screen gives.
Rect ScreenClientBox(const Rect& bounds, const FrameExtents& frame, const Scale& scale);
Rect FormBounds(const Rect& screenClient, const FrameExtents& frame, const Scale& scale);

}  // namespace fw
