/*
 * Makes memory bitmaps that GDI can copy from and code can write to directly. A PictureDib
 * resamples its picture once, when constructed, into the pixels of its Surface.
 */
#include "framework/win32/PictureDib.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "framework/ui/PictureScaling.h"

namespace fw::win32 {

// Sizes are raised to at least 1, so 0 x 5 becomes 1 x 5.
Surface::Surface(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down rows, as Picture has them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (bitmap_) previous_ = SelectObject(dc_, bitmap_);
}

Surface::~Surface() {
    // GDI does not delete a bitmap still selected into a DC, so the old one goes back first.
    if (previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
}

PictureDib::PictureDib(const Picture& picture, const Rect& part, Size size)
    : source_(&picture), part_(part), surface_(size.Width, size.Height) {
    if (!surface_.Bits()) return;
    const Picture drawn = Resampled(picture, part, {surface_.Width(), surface_.Height()});
    // One copy is enough: rows of 32-bit pixels have no padding, and the picture was resampled to
    // the surface's own size.
    std::memcpy(surface_.Bits(), drawn.Pixels.data(), drawn.Pixels.size() * sizeof(std::uint32_t));
    GdiFlush();
}

}  // namespace fw::win32
