#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/LabelPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

LabelWidget::LabelWidget() : Fl_Widget(0, 0, 1, 1), Face(GuiFace()), Size(GuiSize) {
    box(FL_FLAT_BOX);
    color(look::Face);
    clear_visible_focus();
}

void LabelWidget::draw() {
    draw_box(FL_FLAT_BOX, color());
    UseFont(Face, Size);
    if (active_r()) {
        fl_color(labelcolor());
        DrawTextAt(Text, x(), y());
    } else {
        fl_color(look::Highlight);
        DrawTextAt(Text, x() + 1, y() + 1);
        fl_color(look::Shadow);
        DrawTextAt(Text, x(), y());
    }
}

LabelPeer::LabelPeer(Label& label, FormPeer& form) : ControlPeerBase(label, form), label_(label) {
    widget_ = new LabelWidget();
    SetWidget(widget_, *widget_, this);
}

Rect LabelPeer::LayoutRect() const {
    Rect r = WindowRect();
    UseFont(FontFace(label_.GetFont()), FontSize(label_.GetFont()));
    std::string text = Cp932ToUtf8(label_.Text());
    r.Width = std::max(1, TextWidth(text));
    r.Height = LineHeight();
    return r;
}

void LabelPeer::SyncKind() {
    widget_->Text = Cp932ToUtf8(label_.Text());
    widget_->Face = FontFace(label_.GetFont());
    widget_->Size = FontSize(label_.GetFont());
    widget_->labelcolor(ToFlColor(label_.GetFont().FontColor));
}

}  // namespace fw::fltk
