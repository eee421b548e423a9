/*
 * Shifts the corner by the left and top extents and the size by the frame's totals, so each
 * function undoes the other.
 */
#include "framework/ui/WindowFrame.h"

namespace fw {

Rect ClientBox(const Rect& outer, const FrameExtents& frame) {
    Size total = frame.Total();
    return {outer.Left + frame.Left, outer.Top + frame.Top, outer.Width - total.Width, outer.Height - total.Height};
}

Rect OuterBox(const Rect& client, const FrameExtents& frame) {
    Size total = frame.Total();
    return {client.Left - frame.Left, client.Top - frame.Top, client.Width + total.Width, client.Height + total.Height};
}

}  // namespace fw
