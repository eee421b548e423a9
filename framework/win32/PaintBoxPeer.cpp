#include "framework/win32/PaintBoxPeer.h"

#include <algorithm>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

PaintBoxPeer::PaintBoxPeer(PaintBox& box, FormPeer& form) : ControlPeerBase(box, form), box_(box) {
    Create({SurfaceClass(), 0, 0});
}

LRESULT PaintBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;  // the surface covers it all
    if (message != WM_PAINT) return Original(message, wParam, lParam);
    // The whole surface is copied at each paint, from the window's own
    // device context as it was left (no BeginPaint, which would reset it
    // and clip it to the update region: under Wine both select the system
    // font into it again, and each selection looks up X resources).
    HDC dc = GetDCEx(Handle(), nullptr, DCX_NORESETATTRS);
    auto* canvas = dynamic_cast<GdiCanvas*>(&box_.GetCanvas());
    if (!canvas || !canvas->PaintOn(dc)) {
        RECT r;
        GetClientRect(Handle(), &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    ReleaseDC(Handle(), dc);
    ValidateRect(Handle(), nullptr);
    return 0;
}

Surface& GdiCanvas::Ensure() {
    const int w = std::max(1, Scaling().Pixels(box_.Width())), h = std::max(1, Scaling().Pixels(box_.Height()));
    if (!surface_ || surface_->Width() != w || surface_->Height() != h) {
        auto fresh = std::make_unique<Surface>(w, h);
        RECT r{0, 0, w, h};
        FillRect(fresh->Dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
        if (surface_) BitBlt(fresh->Dc(), 0, 0, surface_->Width(), surface_->Height(), surface_->Dc(), 0, 0, SRCCOPY);
        surface_ = std::move(fresh);
        selectedFont_ = nullptr;
    }
    return *surface_;
}

void GdiCanvas::Invalidate() {
    if (paintPending_) return;
    if (auto* peer = dynamic_cast<PaintBoxPeer*>(box_.Peer()); peer && peer->Handle()) {
        InvalidateRect(peer->Handle(), nullptr, FALSE);
        paintPending_ = true;
    }
}

bool GdiCanvas::PaintOn(HDC dc) {
    paintPending_ = false;
    if (!surface_) return false;
    BitBlt(dc, 0, 0, surface_->Width(), surface_->Height(), surface_->Dc(), 0, 0, SRCCOPY);
    return true;
}

const Scale& GdiCanvas::Scaling() const {
    static const Scale unscaled;
    auto* peer = dynamic_cast<PaintBoxPeer*>(box_.Peer());
    return peer ? peer->Scaling() : unscaled;
}

void GdiCanvas::CopyRect(const Rect& destUnits, const Picture& source, const Rect& sourceRect) {
    const Rect dest = Scaling().Pixels(destUnits);
    if (dest.Width <= 0 || dest.Height <= 0 || sourceRect.Width <= 0 || sourceRect.Height <= 0) return;
    HDC dc = Ensure().Dc();
    const Size size{dest.Width, dest.Height};
    if (!source_ || !source_->Shows(source, sourceRect, size))
        source_ = std::make_unique<PictureDib>(source, sourceRect, size);
    SetBkMode(dc, Background == BackgroundMode::Transparent ? TRANSPARENT : OPAQUE);
    BitBlt(dc, dest.Left, dest.Top, dest.Width, dest.Height, source_->Dc(), 0, 0, SRCCOPY);
    Invalidate();
}

void GdiCanvas::TextOut(int x, int y, const String& text) {
    if (text.empty()) return;
    HDC dc = Ensure().Dc();
    const std::wstring wide = Wide(text);
    if (HFONT font = FontFor(TextFont, Scaling()); font != selectedFont_) {
        SelectObject(dc, font);
        selectedFont_ = font;
    }
    SetTextColor(dc, ColorRef(TextFont.FontColor));
    // A canvas whose brush is not clear draws text on a white box.
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, ClearBrush || Background == BackgroundMode::Transparent ? TRANSPARENT : OPAQUE);
    TextOutW(dc, Scaling().Pixels(x), Scaling().Pixels(y), wide.c_str(), static_cast<int>(wide.size()));
    Invalidate();
}

}  // namespace fw::win32
