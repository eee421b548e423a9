#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/MemoPeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

MemoWidget::MemoWidget() : Fl_Widget(0, 0, 10, 10), Face(GuiFace()), Size(GuiSize) {
    box(SunkenBox);
    color(look::Window);
    clear_visible_focus();
}

void MemoWidget::draw() {
    draw_box(SunkenBox, active_r() ? look::Window : look::Face);
    fl_push_clip(x() + 2, y() + 2, w() - 4, h() - 4);
    UseFont(Face, Size);
    fl_color(active_r() ? labelcolor() : look::GrayText);
    int top = y() + 3;
    for (const std::string& line : Lines) {
        if (top > y() + h()) break;
        DrawTextAt(line, x() + 4, top);
        top += LineHeight();
    }
    fl_pop_clip();
}

MemoPeer::MemoPeer(Memo& memo, FormPeer& form) : ControlPeerBase(memo, form), memo_(memo) {
    widget_ = new MemoWidget();
    SetWidget(widget_, *widget_, this);
}

void MemoPeer::SyncKind() {
    widget_->Lines.clear();
    for (const String& line : memo_.Lines()) widget_->Lines.push_back(Cp932ToUtf8(line));
    widget_->Face = FontFace(memo_.GetFont());
    widget_->Size = FontSize(memo_.GetFont());
    widget_->labelcolor(ToFlColor(memo_.GetFont().FontColor));
}

}  // namespace fw::fltk
