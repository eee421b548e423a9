/*
 * Paints a group box by hand. At sync the peer stores the model's caption in the widget as UTF-8,
 * and draw reads it to paint the background, the etched frame, the caption and then the children.
 * When only children are damaged, the box's own painting is skipped.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/GroupBoxPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

GroupBoxWidget::GroupBoxWidget() : PeerWidget(0, 0, 10, 10) {
    // Fl_Group's constructor makes itself the current group; without end() the next widget created
    // would become its child.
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
        // starts 8 units in, on the face colour (as TGroupBox paints it).
        const int t = LinePx(), indent = Px(8);
        // With a text height of 16 and t = 1, the frame starts 7 below y() and is h() - 7 high, so
        // its bottom stays at the widget's edge.
        int top = y() + textHeight / 2 - t;
        int height = h() - (top - y());
        DrawFrame(x(), top, w() - t, height - t, look::Shadow, look::Shadow);
        DrawFrame(x() + t, top + t, w() - t, height - t, look::Highlight, look::Highlight);
        // The highlight's top and left strips cross the shadow's right and bottom edges, so those
        // two are painted again on top.
        fl_color(look::Shadow);
        fl_rectf(x(), top + height - 2 * t, w() - t, t);
        fl_rectf(x() + w() - 2 * t, top, t, height - t);
        if (!Caption.empty()) {
            int width = TextWidth(Caption);
            fl_color(color());
            fl_rectf(x() + indent, y(), width, textHeight);
            if (active_r()) {
                fl_color(labelcolor());
                DrawTextAt(Caption, x() + indent, y());
            } else {
                fl_color(look::Highlight);
                DrawTextAt(Caption, x() + indent + t, y() + t);
                fl_color(look::Shadow);
                DrawTextAt(Caption, x() + indent, y());
            }
        }
        draw_children();
    } else {
        draw_children();
    }
}

void GroupBoxPeer::SyncKind() { widget_->Caption = Cp932ToUtf8(model_.Text()); }

}  // namespace fw::fltk
