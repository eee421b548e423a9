/*
 * Passes clicks, keys and focus events on a push button to the model and brings the model's text
 * to the widget as UTF-8. A mouse click arrives through the release callback and a key click
 * through Handle(), and both end in fw::user::Click.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ButtonPeer.h"

#include <FL/Fl.H>

#include "framework/system/Encoding.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

void Released(Fl_Widget* widget, void*) {
    // The peer is null once it has let go of the widget, which can outlive it because FLTK deletes
    // it later.
    if (ControlPeerBase* peer = static_cast<ButtonWidget*>(widget)->peer) static_cast<ButtonPeer*>(peer)->Clicked();
}

}  // namespace

ButtonWidget::ButtonWidget() : PeerWidget(0, 0, 10, 10) {
    when(FL_WHEN_RELEASE);
    callback(Released);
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
        // Shift is not tested, so Shift+Tab still reaches TabKey(), while Ctrl+Enter is turned
        // down.
        if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return 0;
        if (TabKey()) return 1;
        if (key == ' ' || key == FL_Enter || key == FL_KP_Enter) {
            fw::user::Click(model_);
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

void ButtonPeer::Clicked() { fw::user::Click(model_); }

void ButtonPeer::SyncKind() { widget_->SetText(Cp932ToUtf8(model_.Text())); }

}  // namespace fw::fltk
