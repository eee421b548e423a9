#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/LabelPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

LabelWidget::LabelWidget() : PeerWidget(0, 0, 1, 1) {
    box(FL_FLAT_BOX);
    color(look::Face);
    clear_visible_focus();
}

void LabelWidget::draw() {
    draw_box(FL_FLAT_BOX, color());
    UseFont(labelfont(), labelsize());
    if (active_r()) {
        fl_color(labelcolor());
        DrawTextAt(Text, x(), y());
    } else {
        fl_color(look::Highlight);
        DrawTextAt(Text, x() + LinePx(), y() + LinePx());
        fl_color(look::Shadow);
        DrawTextAt(Text, x(), y());
    }
}

Rect LabelPeer::LayoutRect() const {
    Rect r = ScreenScale().Pixels(WindowRect());
    // Until the faces are known its designed size: the form lays it out
    // again once they are (FormPeer::Map).
    if (!FacesSetUp()) return r;
    UseFont(FontFace(model_.GetFont()), FontSize(model_.GetFont()));
    std::string text = Cp932ToUtf8(model_.Text());
    r.Width = std::max(1, TextWidth(text));
    r.Height = LineHeight();
    return r;
}

void LabelPeer::SyncKind() { widget_->Text = Cp932ToUtf8(model_.Text()); }

}  // namespace fw::fltk
