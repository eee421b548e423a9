/*
 * Keeps a paint box's drawing in a memory surface and copies it to the window on WM_PAINT.
 * CopyRect and TextOut draw into the surface and gather the changed places in a region, with the
 * canvas entered in a shared list. InvalidateChanges passes those regions to the windows and
 * empties the list, so it has to run after drawing for the result to appear. Windows then sends
 * WM_PAINT, and the peer hands the update region to PaintOn, which copies the rectangles it is
 * made of.
 */
#include "framework/win32/PaintBoxPeer.h"

#include <algorithm>
#include <vector>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

// A canvas is listed exactly while its changes_ is not null: Changed sets both, InvalidateChanges
// clears both.
std::vector<GdiCanvas*>& ChangedCanvases() {
    static std::vector<GdiCanvas*> canvases;
    return canvases;
}

// The rectangles a region is made of.
std::vector<RECT> RectsOf(HRGN region) {
    // The first call, without a buffer, returns the number of bytes needed; the second fills the
    // header and the rectangles behind it.
    const DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0) return {};
    std::vector<char> data(size);
    auto* header = reinterpret_cast<RGNDATA*>(data.data());
    if (!GetRegionData(region, size, header)) return {};
    const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
    return {rects, rects + header->rdh.nCount};
}

}  // namespace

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
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(Handle(), update, FALSE);
    HDC dc = GetDCEx(Handle(), nullptr, DCX_NORESETATTRS);
    auto* canvas = dynamic_cast<GdiCanvas*>(&box_.GetCanvas());
    // With nothing drawn yet, the window is filled with the plain button colour instead.
    if (!canvas || !canvas->PaintOn(dc, update)) {
        RECT r;
        GetClientRect(Handle(), &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    ReleaseDC(Handle(), dc);
    // BeginPaint would have validated the region; without this call Windows would keep sending
    // WM_PAINT.
    ValidateRgn(Handle(), update);
    DeleteObject(update);
    return 0;
}

GdiCanvas::~GdiCanvas() {
    // Left in the list, the pointer would dangle at the next InvalidateChanges.
    std::erase(ChangedCanvases(), this);
    if (changes_) DeleteObject(changes_);
}

Surface& GdiCanvas::Ensure() {
    // At least one pixel each way, so a paint box of no size still gets a surface.
    const int w = std::max(1, Scaling().Pixels(box_.Width())), h = std::max(1, Scaling().Pixels(box_.Height()));
    if (!surface_ || surface_->Width() != w || surface_->Height() != h) {
        auto fresh = std::make_unique<Surface>(w, h);
        RECT r{0, 0, w, h};
        FillRect(fresh->Dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
        // The old drawing stays at the top left. Growing from 100 to 120 pixels wide leaves a
        // plain strip of 20 at the right.
        if (surface_) BitBlt(fresh->Dc(), 0, 0, surface_->Width(), surface_->Height(), surface_->Dc(), 0, 0, SRCCOPY);
        surface_ = std::move(fresh);
        // The new DC has none of our fonts selected, and the cleared picture box makes the next
        // CopyRect mark its whole area.
        selectedFont_ = nullptr;
        pictureBox_ = {};
        texts_.clear();
        Changed(r);
    }
    return *surface_;
}

void GdiCanvas::Changed(const RECT& box) {
    HRGN region = CreateRectRgnIndirect(&box);
    if (!changes_) {
        // The first region is kept as changes_ itself; later ones are merged into it and deleted.
        changes_ = region;
        ChangedCanvases().push_back(this);
        return;
    }
    CombineRgn(changes_, changes_, region, RGN_OR);
    DeleteObject(region);
}

void GdiCanvas::InvalidateChanges() {
    for (GdiCanvas* canvas : ChangedCanvases()) {
        if (auto* peer = dynamic_cast<PaintBoxPeer*>(canvas->box_.Peer()); peer && peer->Handle())
            InvalidateRgn(peer->Handle(), canvas->changes_, FALSE);
        // InvalidateRgn does not take the region over, so it is deleted here, also when there was
        // no window to tell.
        DeleteObject(canvas->changes_);
        canvas->changes_ = nullptr;
    }
    ChangedCanvases().clear();
}

bool GdiCanvas::PaintOn(HDC dc, HRGN update) {
    if (!surface_) return false;
    for (const RECT& r : RectsOf(update))
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, surface_->Dc(), r.left, r.top, SRCCOPY);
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
    // Asked before source_ is replaced, since the answer also decides below how much has changed.
    const bool shown = source_ && source_->Shows(source, sourceRect, size);
    if (!shown) source_ = std::make_unique<PictureDib>(source, sourceRect, size);
    SetBkMode(dc, Background == BackgroundMode::Transparent ? TRANSPARENT : OPAQUE);
    BitBlt(dc, dest.Left, dest.Top, dest.Width, dest.Height, source_->Dc(), 0, 0, SRCCOPY);
    const RECT box{dest.Left, dest.Top, dest.Left + dest.Width, dest.Top + dest.Height};
    // The same picture in the same place alters just the pixels under later texts. Over a 300 by
    // 200 background, one text of 80 by 16 marks 1280 pixels instead of 60000.
    if (EqualRect(&box, &pictureBox_) && shown) {
        for (const RECT& text : texts_) Changed(text);  // the picture again: only the texts go
    } else {
        Changed(box);
    }
    pictureBox_ = box;
    texts_.clear();
}

void GdiCanvas::TextOut(int x, int y, const String& text) {
    if (text.empty()) return;
    // Ensure must come before the font test, because a new surface resets selectedFont_.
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
    const int left = Scaling().Pixels(x), top = Scaling().Pixels(y);
    TextOutW(dc, left, top, wide.c_str(), static_cast<int>(wide.size()));
    // A text measuring 60 by 16 at (10, 5) gets a box from there to (78, 21): 10 + 60 + 8 across,
    // 5 + 16 down.
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    // An italic face leans past its advance: half its height more.
    RECT box{left, top, left + extent.cx + extent.cy / 2, top + extent.cy};
    RECT surface{0, 0, surface_->Width(), surface_->Height()};
    // The box is cut to the surface, and a text wholly outside it is not recorded.
    if (!IntersectRect(&box, &box, &surface)) return;
    // Kept for the next CopyRect, which has to mark this place again when the picture covers the
    // text.
    texts_.push_back(box);
    Changed(box);
}

}  // namespace fw::win32
