/*
 * Shows a picture in a window through a cached bitmap. SyncKind scales the picture to pixels ahead
 * of time and asks for a repaint; the WM_PAINT branch of Message then only fills the background
 * and copies the bitmap over it.
 */
#include "framework/win32/ImagePeer.h"

namespace fw::win32 {

ImagePeer::ImagePeer(Image& image, FormPeer& form) : ControlPeerBase(image, form), image_(image) {
    Create({SurfaceClass(), 0, 0});
}

void ImagePeer::SyncKind() {
    const Picture* picture = image_.GetPicture();
    if (!picture) return dib_.reset();
    const Rect whole{0, 0, picture->Width, picture->Height};
    const Size size = Scaling().Pixels(Size{picture->Width, picture->Height});
    // Rebuilt only when the picture object, the part or the pixel size differs, so a repeated sync
    // skips the resampling.
    if (!dib_ || !dib_->Shows(*picture, whole, size)) dib_ = std::make_unique<PictureDib>(*picture, whole, size);
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT ImagePeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return Original(message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (const Picture* picture = image_.GetPicture(); picture && dib_) {
        const Size size = Scaling().Pixels(Size{picture->Width, picture->Height});
        BitBlt(dc, 0, 0, size.Width, size.Height, dib_->Dc(), 0, 0, SRCCOPY);
    }
    EndPaint(Handle(), &paint);
    return 0;
}

}  // namespace fw::win32
