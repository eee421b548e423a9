#pragma once
// Drawing surfaces: 32-bit top-down DIB sections, each selected into its own
// memory DC, ready for BitBlt.
#include "framework/win32/WindowsApi.h"

#include "framework/base/Geometry.h"
#include "framework/base/Picture.h"

namespace fw::win32 {

// A blank surface of width x height.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    HDC Dc() const { return dc_; }
    // The pixels, 0x00RRGGBB words row by row; null when none could be made.
    void* Bits() const { return bits_; }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// A part of a picture drawn into a surface of size, smoothly stretched
// where the sizes differ.
class PictureDib {
public:
    PictureDib(const Picture& picture, const Rect& part, Size size);
    HDC Dc() const { return surface_.Dc(); }
    bool Shows(const Picture& picture, const Rect& part, Size size) const {
        return &picture == source_ && part == part_ && size == Size{surface_.Width(), surface_.Height()};
    }

private:
    const Picture* source_;
    Rect part_;
    Surface surface_;
};

}  // namespace fw::win32
