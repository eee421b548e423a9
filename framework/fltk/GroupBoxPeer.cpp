#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/GroupBoxPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

GroupBoxWidget::GroupBoxWidget() : PeerWidget(0, 0, 10, 10) {
    end();
    box(FL_FLAT_BOX);
    color(look::Face);
    resizable(nullptr);
    clear_visible_focus();
}

void GroupBoxWidget::draw() {
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box(FL_FLAT_BOX, color());
        UseFont(labelfont(), labelsize());
        int textHeight = LineHeight();
        // The frame's top runs through the middle of the caption, which
        // starts 8 pixels in, on the face colour (as TGroupBox paints it).
        int top = y() + textHeight / 2 - 1;
        int height = h() - (top - y());
        DrawFrame(x(), top, w() - 1, height - 1, look::Shadow, look::Shadow);
        DrawFrame(x() + 1, top + 1, w() - 1, height - 1, look::Highlight, look::Highlight);
        fl_color(look::Shadow);
        fl_xyline(x(), top + height - 2, x() + w() - 2);
        fl_yxline(x() + w() - 2, top, top + height - 2);
        if (!Caption.empty()) {
            int width = TextWidth(Caption);
            fl_color(color());
            fl_rectf(x() + 8, y(), width, textHeight);
            if (active_r()) {
                fl_color(labelcolor());
                DrawTextAt(Caption, x() + 8, y());
            } else {
                fl_color(look::Highlight);
                DrawTextAt(Caption, x() + 9, y() + 1);
                fl_color(look::Shadow);
                DrawTextAt(Caption, x() + 8, y());
            }
        }
        draw_children();
    } else {
        draw_children();
    }
}

void GroupBoxPeer::SyncKind() { widget_->Caption = Cp932ToUtf8(model_.Text()); }

}  // namespace fw::fltk
