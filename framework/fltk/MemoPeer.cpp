/*
 * Copies a memo's lines, converted from CP932 to UTF-8, into a widget that paints them top-down
 * inside a sunken box, clipped rather than wrapped.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/MemoPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

MemoWidget::MemoWidget() : PeerWidget(0, 0, 10, 10) {
    box(SunkenBox);
    color(look::Window);
    clear_visible_focus();
}

void MemoWidget::draw() {
    draw_box(SunkenBox, active_r() ? look::Window : look::Face);
    const int edge = 2 * LinePx();
    fl_push_clip(x() + edge, y() + edge, w() - 2 * edge, h() - 2 * edge);
    UseFont(labelfont(), labelsize());
    fl_color(active_r() ? labelcolor() : look::GrayText);
    int top = y() + Px(3);
    for (const std::string& line : Lines) {
        // A line starting below the widget cannot show, so drawing stops; break rather than
        // return, because the clip pushed above must still be popped.
        if (top > y() + h()) break;
        DrawTextAt(line, x() + Px(4), top);
        top += LineHeight();
    }
    fl_pop_clip();
}

void MemoPeer::SyncKind() {
    widget_->Lines.clear();
    for (const String& line : model_.Lines()) widget_->Lines.push_back(Cp932ToUtf8(line));
}

}  // namespace fw::fltk
