#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/StatusBarPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"
#include "framework/ui/Form.h"

namespace fw::fltk {

StatusBarWidget::StatusBarWidget() : PeerWidget(0, 0, 10, 10) {
    box(FL_FLAT_BOX);
    color(look::Face);
    clear_visible_focus();
}

void StatusBarWidget::draw() {
    draw_box(FL_FLAT_BOX, color());
    std::vector<Rect> frames = StatusPanelFrames(Widths, {x(), y(), w(), h()});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Rect& f = frames[i];
        if (f.Width <= 0) continue;
        DrawFrame(f.Left, f.Top, f.Width, f.Height, look::Shadow, look::Highlight);
        // An empty panel opens no font: the status bar starts empty, and a
        // font of its own costs a start-up a fifth of a megabyte.
        if (Texts[i].empty()) continue;
        UseFont(labelfont(), labelsize());
        fl_color(labelcolor());
        DrawTextIn(Texts[i], f.Left + 3, f.Top + 1, f.Width - 5, f.Height - 2, FL_ALIGN_LEFT);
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

Rect StatusBarPeer::LayoutRect() const {
    Rect r = WindowRect();
    if (!Form() || !Form()->Window()) return r;
    // The parent's client area and where it sits in the window.
    Control* parent = model_.Parent();
    Size area{Form()->Window()->w(), Form()->Window()->h()};
    int left = 0, top = 0;
    if (parent && parent != &Form()->Model()) {
        area = {parent->Width(), parent->Height()};
        left = r.Left - model_.Left();
        top = r.Top - model_.Top();
    }
    Rect laid = model_.LayoutIn(area);
    return {left + laid.Left, top + laid.Top, laid.Width, laid.Height};
}

void StatusBarPeer::SyncKind() {
    widget_->Texts.clear();
    widget_->Widths.clear();
    for (const StatusPanel& panel : model_.Panels()) {
        widget_->Texts.push_back(Cp932ToUtf8(panel.Text));
        widget_->Widths.push_back(panel.Width);
    }
    widget_->Grip = Form() && Form()->Model().Border() == FormBorder::Sizeable && model_.Parent() == &Form()->Model();
}

}  // namespace fw::fltk
