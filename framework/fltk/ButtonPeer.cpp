#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ButtonPeer.h"

#include <FL/Fl.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"
#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

void Released(Fl_Widget* widget, void*) {
    if (ButtonPeer* peer = static_cast<ButtonWidget*>(widget)->peer) peer->Clicked();
}

}  // namespace

ButtonWidget::ButtonWidget() : ClassicButton(0, 0, 10, 10) {
    when(FL_WHEN_RELEASE);
    callback(Released);
}

int ButtonWidget::handle(int event) {
    if (peer) {
        int result = peer->Handle(event);
        if (result >= 0) return result;
    }
    return ClassicButton::handle(event);
}

ButtonPeer::ButtonPeer(Button& button, FormPeer& form) : ControlPeerBase(button, form), button_(button) {
    widget_ = new ButtonWidget();
    SetWidget(widget_, *widget_, this);
}

int ButtonPeer::Handle(int event) {
    switch (event) {
    case FL_PUSH:
        if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
        if (!PressFocus()) return 1;
        return -1;
    case FL_FOCUS:
        NativeFocus();
        widget_->redraw();
        return 1;
    case FL_UNFOCUS:
        widget_->redraw();
        return 1;
    case FL_KEYBOARD: {
        int key = Fl::event_key();
        int state = Fl::event_state();
        if (state & (FL_CTRL | FL_ALT | FL_META)) return 0;
        if (key == FL_Tab) {
            if (Form()) Form()->KeyboardTab(!(state & FL_SHIFT));
            return 1;
        }
        if (key == ' ' || key == FL_Enter || key == FL_KP_Enter) {
            fw::user::Click(button_);
            return 1;
        }
        return 0;
    }
    case FL_SHORTCUT:
        return 0;  // no FLTK shortcuts from the text
    default:
        return -1;
    }
}

void ButtonPeer::Clicked() { fw::user::Click(button_); }

void ButtonPeer::SyncKind() {
    widget_->SetText(Cp932ToUtf8(button_.Text()));
    widget_->SetFont(FontFace(button_.GetFont()), FontSize(button_.GetFont()));
    widget_->labelcolor(ToFlColor(button_.GetFont().FontColor));
}

}  // namespace fw::fltk
