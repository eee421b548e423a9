#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/StatusBarPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"
#include "framework/ui/Form.h"

namespace fw::fltk {

StatusBarWidget::StatusBarWidget() : Fl_Widget(0, 0, 10, 10), Face(GuiFace()), Size(GuiSize) {
    box(FL_FLAT_BOX);
    color(look::Face);
    clear_visible_focus();
}

void StatusBarWidget::draw() {
    draw_box(FL_FLAT_BOX, color());
    UseFont(Face, Size);
    // Panels sit 2 pixels below the bar's top edge, 2 pixels apart.
    int left = x();
    for (const Part& part : Parts) {
        int width = part.Width;
        if (width <= 0) continue;
        int px = left, py = y() + 2, pw = std::min(width, x() + w() - left) - 2, ph = h() - 2;
        if (pw > 2) {
            DrawFrame(px, py, pw, ph, look::Shadow, look::Highlight);
            fl_color(labelcolor());
            DrawTextIn(part.Text, px + 3, py + 1, pw - 5, ph - 2, FL_ALIGN_LEFT);
        }
        left += width;
        if (left >= x() + w()) break;
    }
    if (Grip) {
        // The size grip: three diagonal ridges in the bottom-right corner.
        int right = x() + w() - 1, bottom = y() + h() - 1;
        for (int i = 0; i < 3; ++i) {
            int d = 4 * i + 2;
            fl_color(look::Highlight);
            fl_line(right - d - 1, bottom, right, bottom - d - 1);
            fl_color(look::Shadow);
            fl_line(right - d, bottom, right, bottom - d);
            fl_line(right - d + 1, bottom, right, bottom - d + 1);
        }
    }
}

StatusBarPeer::StatusBarPeer(StatusBar& bar, FormPeer& form) : ControlPeerBase(bar, form), bar_(bar) {
    widget_ = new StatusBarWidget();
    SetWidget(widget_, *widget_, this);
}

Rect StatusBarPeer::LayoutRect() const {
    Rect r = WindowRect();
    if (bar_.GetAlign() != Align::Bottom || !Form() || !Form()->Window()) return r;
    // Aligned to the bottom of its parent's client area, full width.
    int height = r.Height > 0 ? r.Height : DefaultHeight;
    int width, parentHeight;
    Control* parent = bar_.Parent();
    if (!parent || parent == &Form()->Model()) {
        width = Form()->Window()->w();
        parentHeight = Form()->Window()->h();
        return {0, parentHeight - height, width, height};
    }
    Rect outer = r;
    outer.Left -= bar_.Left();
    outer.Top -= bar_.Top();
    return {outer.Left, outer.Top + parent->Height() - height, parent->Width(), height};
}

void StatusBarPeer::SyncKind() {
    widget_->Parts.clear();
    for (const StatusPanel& panel : bar_.Panels()) widget_->Parts.push_back({Cp932ToUtf8(panel.Text), panel.Width});
    widget_->Face = FontFace(bar_.GetFont());
    widget_->Size = FontSize(bar_.GetFont());
    widget_->labelcolor(ToFlColor(bar_.GetFont().FontColor));
    widget_->Grip = Form() && Form()->Model().Border() == FormBorder::Sizeable && bar_.Parent() == &Form()->Model();
}

}  // namespace fw::fltk
