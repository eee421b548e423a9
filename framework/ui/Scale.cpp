/*
 * Converts lengths, sizes and boxes between units and screen pixels by one factor, dpi / 96. Sizes
 * go number by number, boxes by their edges. The last two functions turn a form's bounds into its
 * client box and back, which keeps the size because the factor is never below 1.
 */
#include "framework/ui/Scale.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// Halves go up on both sides of zero: at 144 dpi 1 unit (1.5) gives 2, -1 unit (-1.5) gives -1.
int Rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

}  // namespace

Scale Scale::OfDpi(int dpi) { return Scale(std::max(dpi, BaseDpi)); }

int Scale::ScaledPixels(int units) const { return Rounded(units * Factor()); }

int Scale::ScaledUnits(int pixels) const { return Rounded(pixels / Factor()); }

int Scale::Line(int units) const { return std::max(1, Pixels(units)); }

Size Scale::Pixels(const Size& units) const { return {Pixels(units.Width), Pixels(units.Height)}; }

Size Scale::Units(const Size& pixels) const { return {Units(pixels.Width), Units(pixels.Height)}; }

Rect Scale::Pixels(const Rect& units) const {
    const int left = Pixels(units.Left), top = Pixels(units.Top);
    // At 144 dpi Left 1, Width 1 gives left 2 and width 3 - 2 = 1; a neighbour at Left 2 starts at
    // 3.
    return {left, top, Pixels(units.Left + units.Width) - left, Pixels(units.Top + units.Height) - top};
}

Rect Scale::Units(const Rect& pixels) const {
    const int left = Units(pixels.Left), top = Units(pixels.Top);
    return {left, top, Units(pixels.Left + pixels.Width) - left, Units(pixels.Top + pixels.Height) - top};
}

FrameExtents Scale::Units(const FrameExtents& pixels) const {
    return {Units(pixels.Left), Units(pixels.Right), Units(pixels.Top), Units(pixels.Bottom)};
}

Rect ScreenClientBox(const Rect& bounds, const FrameExtents& frame, const Scale& scale) {
    const Size frameUnits = scale.Units(frame).Total();
    const Size client = scale.Pixels(Size{bounds.Width - frameUnits.Width, bounds.Height - frameUnits.Height});
    return {bounds.Left + frame.Left, bounds.Top + frame.Top, client.Width, client.Height};
}

Rect FormBounds(const Rect& screenClient, const FrameExtents& frame, const Scale& scale) {
    // Each side is rounded before summing, as in ScreenClientBox; a different sum here would
    // change the form's size on a round trip.
    const Size frameUnits = scale.Units(frame).Total();
    const Size client = scale.Units(Size{screenClient.Width, screenClient.Height});
    return {screenClient.Left - frame.Left, screenClient.Top - frame.Top, client.Width + frameUnits.Width,
            client.Height + frameUnits.Height};
}

}  // namespace fw
