/*
 * Paints a push button from the outside in: black frame, raised or pushed box, text, focus
 * rectangle. The black frame shrinks the rectangle that the later layers use, so they all move
 * inwards with it.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ClassicButton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"

namespace fw::fltk {

ClassicButton::ClassicButton(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {
    labelfont(GuiFace());
    labelsize(GuiSize());
    box(RaisedBox);
    down_box(PushedBox);
    color(look::Face);
    set_visible_focus();
}

void ClassicButton::draw() {
    int X = x(), Y = y(), W = w(), H = h();
    bool pushed = value() != 0;
    // A default button keeps its frame while pressed; one that is merely focused loses it.
    if (default_ || (Fl::focus() == this && !pushed)) {
        // The default (or focused) button's black outer frame.
        fl_color(FL_BLACK);
        const int t = LinePx();
        DrawFrame(X, Y, W, H, FL_BLACK, FL_BLACK);
        X += t, Y += t, W -= 2 * t, H -= 2 * t;
    }
    draw_box(pushed ? PushedBox : RaisedBox, X, Y, W, H, look::Face);
    // A pressed button's text moves right and down by one line width, but its room keeps its size.
    const int shift = pushed ? LinePx() : 0, edge = 2 * LinePx();
    UseFont(labelfont(), labelsize());
    if (active_r()) {
        fl_color(labelcolor());
        DrawTextIn(text_, X + edge + shift, Y + edge + shift, W - 2 * edge, H - 2 * edge, FL_ALIGN_CENTER);
    } else {
        DrawEmbossedTextIn(text_, X + edge, Y + edge, W - 2 * edge, H - 2 * edge, FL_ALIGN_CENTER);
    }
    const int focus = Px(3);
    if (Fl::focus() == this) DrawFocusRect(X + focus, Y + focus, W - 2 * focus, H - 2 * focus);
}

}  // namespace fw::fltk
