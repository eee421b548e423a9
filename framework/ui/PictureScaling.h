#pragma once
// A picture drawn at another size than its own, smoothly: each pixel of the
// result is the source blended between its four nearest pixels (bilinear),
// so a picture made for 96 dpi shows without steps at a larger scale. At
// the source's own size it is an exact copy.
#include "framework/base/Geometry.h"
#include "framework/base/Picture.h"

namespace fw {

// sourceRect of source at size; what lies outside the source is black.
Picture Resampled(const Picture& source, const Rect& sourceRect, Size size);
// The whole picture at size.
Picture Resampled(const Picture& source, Size size);

}  // namespace fw
