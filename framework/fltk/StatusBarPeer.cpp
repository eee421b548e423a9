#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/StatusBarPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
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
    const Scale& scale = ScreenScale();
    std::vector<Rect> frames = StatusPanelFrames(Widths, scale.Units(Rect{x(), y(), w(), h()}));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].Width <= 0) continue;
        const Rect f = scale.Pixels(frames[i]);
        DrawFrame(f.Left, f.Top, f.Width, f.Height, look::Shadow, look::Highlight);
        // An empty panel opens no font: the status bar starts empty, and a
        // font of its own costs a start-up a fifth of a megabyte.
        if (Texts[i].empty()) continue;
        UseFont(labelfont(), labelsize());
        fl_color(labelcolor());
        DrawTextIn(Texts[i], f.Left + Px(3), f.Top + Px(1), f.Width - Px(5), f.Height - Px(2), FL_ALIGN_LEFT);
    }
    if (Grip) DrawGrip(x() + w() - 1, y() + h() - 1);
}

// The size grip: three diagonal ridges in the bottom-right corner, each a
// light line and two dark ones, a unit wide each.
void StatusBarWidget::DrawGrip(int right, int bottom) {
    const int t = LinePx();
    for (int i = 0; i < 3; ++i) {
        const int d = Px(4 * i + 2);
        for (int k = 0; k < 3 * t; ++k) {
            fl_color(k < t ? look::Highlight : look::Shadow);
            const int at = d + t - k;
            fl_line(right - at, bottom, right, bottom - at);
        }
    }
}

Rect StatusBarPeer::LayoutRect() const {
    const Scale& scale = ScreenScale();
    Rect r = WindowRect();
    if (!Form() || !Form()->Window()) return scale.Pixels(r);
    // The parent's client area and where it sits in the window. Along the
    // window's own edges the bar meets them to the pixel.
    Control* parent = model_.Parent();
    const Size window{Form()->Window()->w(), Form()->Window()->h()};
    Size area = scale.Units(window);
    int left = 0, top = 0;
    if (parent && parent != &Form()->Model()) {
        area = {parent->Width(), parent->Height()};
        left = r.Left - model_.Left();
        top = r.Top - model_.Top();
    }
    const Rect laid = model_.LayoutIn(area);
    Rect box = scale.Pixels(Rect{left + laid.Left, top + laid.Top, laid.Width, laid.Height});
    if (parent == &Form()->Model()) {
        if (laid.Left + laid.Width == area.Width) box.Width = window.Width - box.Left;
        if (laid.Top + laid.Height == area.Height) {
            box.Top = window.Height - scale.Pixels(laid.Height);
            box.Height = scale.Pixels(laid.Height);
        }
    }
    return box;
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
