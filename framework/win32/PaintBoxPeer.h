#pragma once
// A paint box and its GDI canvas. The canvas draws into a memory surface the
// size of the paint box; the window copies the surface when painted, so a
// frame made of many operations appears at once, without flicker.
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/PaintBox.h"
#include "framework/win32/ControlPeerBase.h"
#include "framework/win32/PictureDib.h"

namespace fw::win32 {

class PaintBoxPeer : public ControlPeerBase {
public:
    PaintBoxPeer(PaintBox& box, FormPeer& form);

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

    PaintBox& box_;
};

class GdiCanvas : public Canvas {
public:
    explicit GdiCanvas(PaintBox& box) : box_(box) {}

    // BitBlt of the picture's rectangle, smoothly stretched where the
    // sizes differ (the window's scale, or the caller's).
    void CopyRect(const Rect& dest, const Picture& source, const Rect& sourceRect) override;
    // TextOutW in TextFont and its colour; SetBkMode(TRANSPARENT) for the
    // transparent mode or a clear brush.
    void TextOut(int x, int y, const String& text) override;

    // Copies the surface onto dc; false when nothing was drawn yet.
    bool PaintOn(HDC dc) const;

private:
    // The surface at the paint box's size, made on first use.
    Surface& Ensure();
    const Scale& Scaling() const;
    void Invalidate();

    PaintBox& box_;
    std::unique_ptr<Surface> surface_;
    // The picture CopyRect drew last, at the size drawn: the About box
    // copies the same background every frame.
    std::unique_ptr<PictureDib> source_;
};

}  // namespace fw::win32
