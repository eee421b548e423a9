#pragma once
// A paint box and its GDI canvas. The canvas draws into a memory surface the
// size of the paint box; the window copies the surface when painted, so a
// frame made of many operations appears at once, without flicker. Only what
// a frame changed is copied: a picture copied again over the same place
// changes only where text was drawn on it since, and under Wine each pixel
// copied to the window is a pixel sent to the X server.
#include <memory>
#include <vector>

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
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    // BitBlt of the picture's rectangle, smoothly stretched where the
    // sizes differ (the window's scale, or the caller's).
    void CopyRect(const Rect& dest, const Picture& source, const Rect& sourceRect) override;
    // TextOutW in TextFont and its colour; SetBkMode(TRANSPARENT) for the
    // transparent mode or a clear brush.
    void TextOut(int x, int y, const String& text) override;

    // Copies the surface onto dc where update, a region of the window,
    // lies; false when nothing was drawn yet.
    bool PaintOn(HDC dc, HRGN update);
    // The changes of every canvas drawn since the last call made invalid
    // in their windows: one request a window, after each message.
    static void InvalidateChanges();

private:
    // The surface at the paint box's size, made on first use.
    Surface& Ensure();
    const Scale& Scaling() const;
    // box, in the surface's pixels, is to be copied to the window.
    void Changed(const RECT& box);

    PaintBox& box_;
    std::unique_ptr<Surface> surface_;
    // The picture CopyRect drew last, at the size drawn: the About box
    // copies the same background every frame.
    std::unique_ptr<PictureDib> source_;
    // The font selected in the surface, kept there from one text to the
    // next (fonts live as long as the program): under Wine each selection
    // of a font looks up X resources, and without any it reads the files
    // ~/.Xdefaults and ~/.Xdefaults-HOST again each time.
    HFONT selectedFont_ = nullptr;
    // Where the picture was copied last, and the texts drawn over it since.
    RECT pictureBox_{};
    std::vector<RECT> texts_;
    // What changed since the window was last made invalid; null when
    // nothing did.
    HRGN changes_ = nullptr;
};

}  // namespace fw::win32
