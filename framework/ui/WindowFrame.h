#pragma once
// The frame a window manager puts around a window's client area, and the
// arithmetic between the outer box (what a form's bounds hold) and the
// client box (what the widgetset places).
#include "framework/base/Geometry.h"

namespace fw {

struct FrameExtents {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    bool operator==(const FrameExtents&) const = default;

    // What the frame adds to the client area's size.
    Size Total() const { return {Left + Right, Top + Bottom}; }
};

// The client box inside outer, in the same coordinates.
Rect ClientBox(const Rect& outer, const FrameExtents& frame);
// The outer box around client.
Rect OuterBox(const Rect& client, const FrameExtents& frame);

}  // namespace fw
