#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/EditPeer.h"

#include <FL/Fl.H>

#include <algorithm>

#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

void Changed(Fl_Widget* widget, void*) {
    if (ControlPeerBase* peer = static_cast<EditWidget*>(widget)->peer) static_cast<EditPeer*>(peer)->UserChanged();
}

}  // namespace

EditWidget::EditWidget() : PeerWidget(0, 0, 10, 10) {
    box(SunkenBox);
    color(look::Window);
    selection_color(look::Selection);
    cursor_color(look::WindowText);
    when(FL_WHEN_CHANGED);
    callback(Changed);
}

// -1: let FLTK's input handle the event.
int EditPeer::Handle(int event) {
    switch (event) {
    case FL_PUSH:
        if (!PressFocus()) return 1;
        return -1;
    case FL_FOCUS:
        NativeFocus();
        return -1;
    case FL_KEYBOARD: {
        int key = Fl::event_key();
        int state = Fl::event_state();
        bool ctrl = state & FL_CTRL, alt = state & FL_ALT;
        if (TabKey()) return 1;
        // The edit control's undo: Ctrl+Z and Alt+Backspace. FLTK's own undo
        // (and its Ctrl+/) is never used: the model remembers the step.
        if ((ctrl && (key == 'z' || key == '/')) || (alt && key == FL_BackSpace)) {
            undoing_ = true;
            fw::user::UndoKey(model_);
            undoing_ = false;
            return 1;
        }
        return -1;
    }
    default:
        return -1;
    }
}

void EditPeer::UserChanged() {
    typing_ = true;
    fw::user::Type(model_, Utf8ToCp932(widget_->value()));
    typing_ = false;
    // The model may have refused (the focus did not move) or changed what
    // was typed (characters CP932 cannot hold became "?").
    SyncKind();
}

// As on Windows, tabbing into a field selects its text.
void EditPeer::FocusedByKeyboard() {
    if (Fl::focus() == widget_) widget_->position(widget_->size(), 0);
}

void EditPeer::SyncKind() {
    if (widget_->textfont() != widget_->labelfont()) widget_->textfont(widget_->labelfont());
    if (widget_->textsize() != widget_->labelsize()) widget_->textsize(widget_->labelsize());
    widget_->textcolor(widget_->labelcolor());
    // A disabled field shows the dialog's face behind gray text.
    widget_->color(model_.Enabled() ? look::Window : look::Face);
    std::string text = Cp932ToUtf8(model_.Text());
    if (text == widget_->value()) return;
    int position = widget_->position();
    widget_->value(text.data(), static_cast<int>(text.size()));
    if (typing_) {
        position = std::min(position, widget_->size());
        widget_->position(position, position);
    } else if (undoing_) {
        widget_->position(widget_->size(), 0);  // the restored text, selected
    } else {
        widget_->position(0, 0);  // a program write: the caret at the start
    }
}

}  // namespace fw::fltk
