#pragma once
// A paint box and its canvas. The canvas draws into an offscreen pixmap the
// size of the paint box; the widget copies the pixmap when it is drawn, so
// a frame composed of many operations appears at once, without flicker.
#include <FL/Fl_Widget.H>

#include "framework/Canvas.h"
#include "framework/PaintBox.h"
#include "framework/fltk/ControlPeerBase.h"

namespace fw::fltk {

class PaintBoxPeer;

class PaintBoxWidget : public Fl_Widget, public PeerLink<PaintBoxPeer> {
public:
    PaintBoxWidget();
    void draw() override;
};

class PaintBoxPeer : public ControlPeerBase {
public:
    PaintBoxPeer(PaintBox& box, FormPeer& form);

    PaintBox& Box() const { return box_; }
    // Shows the canvas again (at the next redraw).
    void Invalidate();

private:
    PaintBox& box_;
    PaintBoxWidget* widget_;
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
    // Makes (or remakes, at a new size) the pixmap; false without a display.
    bool Ensure();
    void Invalidate();

    PaintBox& box_;
    unsigned long pixmap_ = 0;  // an X pixmap (Fl_Offscreen)
    int width_ = 0;
    int height_ = 0;
};

}  // namespace fw::fltk
