#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ClassicButton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"

namespace fw::fltk {

ClassicButton::ClassicButton(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {
    labelfont(GuiFace());
    labelsize(GuiSize);
    box(RaisedBox);
    down_box(PushedBox);
    color(look::Face);
    set_visible_focus();
}

void ClassicButton::draw() {
    int X = x(), Y = y(), W = w(), H = h();
    bool pushed = value() != 0;
    if (default_ || (Fl::focus() == this && !pushed)) {
        // The default (or focused) button's black outer frame.
        fl_color(FL_BLACK);
        fl_rect(X, Y, W, H);
        ++X, ++Y, W -= 2, H -= 2;
    }
    draw_box(pushed ? PushedBox : RaisedBox, X, Y, W, H, look::Face);
    int shift = pushed ? 1 : 0;
    UseFont(labelfont(), labelsize());
    if (active_r()) {
        fl_color(labelcolor());
        DrawTextIn(text_, X + 2 + shift, Y + 2 + shift, W - 4, H - 4, FL_ALIGN_CENTER);
    } else {
        DrawEmbossedTextIn(text_, X + 2, Y + 2, W - 4, H - 4, FL_ALIGN_CENTER);
    }
    if (Fl::focus() == this) DrawFocusRect(X + 3, Y + 3, W - 6, H - 6);
}

}  // namespace fw::fltk
