#pragma once
// A paint box and its canvas. The canvas draws into an offscreen pixmap the
// size of the paint box; the widget copies the pixmap when it is drawn, so
// a frame composed of many operations appears at once, without flicker.
#include <FL/Fl_Widget.H>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/PaintBox.h"

namespace fw::fltk {

class PaintBoxWidget : public PeerWidget<Fl_Widget> {
public:
    PaintBoxWidget();
    void draw() override;
};

class PaintBoxPeer : public KindPeer<PaintBox, PaintBoxWidget> {
public:
    using KindPeer::KindPeer;

    PaintBox& Box() const { return model_; }
    // Shows the canvas again (at the next redraw).
    void Invalidate();
};

class FltkCanvas : public Canvas {
public:
    explicit FltkCanvas(PaintBox& box);
    ~FltkCanvas() override;

    void CopyRect(const Rect& dest, const Picture& source, const Rect& sourceRect) override;
    void TextOut(int x, int y, const String& text) override;

    // The canvas of box, if one was made.
    static FltkCanvas* Of(const PaintBox& box);
    // Copies the surface onto the current window at (x, y); false when
    // nothing was drawn yet.
    bool CopyTo(int x, int y, int w, int h) const;

private:
    // The picture rectangle CopyRect drew last, as a pixmap of the size it
    // was drawn at. The About box copies the same background every frame;
    // copying a pixmap on the X server costs a small part of converting the
    // picture's pixels and sending them again.
    struct KeptPicture {
        Picture source;  // to recognise the picture by
        Rect sourceRect;
        int width = 0;
        int height = 0;
        unsigned long pixmap = 0;
    };

    // Makes (or remakes, at a new size) the pixmap; false without a display.
    bool Ensure();
    void Invalidate();
    // The pixmap of sourceRect of source stretched to width x height: the
    // kept one, or a new one that is kept from then on.
    unsigned long PictureAt(const Picture& source, const Rect& sourceRect, int width, int height);

    PaintBox& box_;
    unsigned long pixmap_ = 0;  // an X pixmap (Fl_Offscreen)
    int width_ = 0;
    int height_ = 0;
    KeptPicture kept_;
};

}  // namespace fw::fltk
