/*
 * Stores the two bevels and calls Changed() only when a value really changes.
 */
#include "framework/ui/Panel.h"

namespace fw {

void Panel::SetBevelOuter(Bevel bevel) {
    if (bevelOuter_ == bevel) return;
    bevelOuter_ = bevel;
    Changed();
}

void Panel::SetBevelInner(Bevel bevel) {
    if (bevelInner_ == bevel) return;
    bevelInner_ = bevel;
    Changed();
}

}  // namespace fw
