#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/EditPeer.h"

#include <FL/Fl.H>

#include <algorithm>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"
#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

void Changed(Fl_Widget* widget, void*) {
    if (EditPeer* peer = static_cast<EditWidget*>(widget)->peer) peer->UserChanged();
}

}  // namespace

EditWidget::EditWidget() : Fl_Input(0, 0, 10, 10) {
    box(SunkenBox);
    color(look::Window);
    selection_color(look::Selection);
    cursor_color(look::WindowText);
    when(FL_WHEN_CHANGED);
    callback(Changed);
}

int EditWidget::handle(int event) {
    if (peer) {
        int result = peer->Handle(event);
        if (result >= 0) return result;
    }
    return Fl_Input::handle(event);
}

EditPeer::EditPeer(Edit& edit, FormPeer& form) : ControlPeerBase(edit, form), edit_(edit) {
    widget_ = new EditWidget();
    SetWidget(widget_, *widget_, this);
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
        if (key == FL_Tab && !ctrl && !alt && !(state & FL_META)) {
            if (Form()) Form()->KeyboardTab(!(state & FL_SHIFT));
            return 1;
        }
        // The edit control's undo: Ctrl+Z and Alt+Backspace. FLTK's own undo
        // (and its Ctrl+/) is never used: the model remembers the step.
        if ((ctrl && (key == 'z' || key == '/')) || (alt && key == FL_BackSpace)) {
            undoing_ = true;
            fw::user::UndoKey(edit_);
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
    fw::user::Type(edit_, Utf8ToCp932(widget_->value()));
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
    const Font& font = edit_.GetFont();
    if (widget_->textfont() != FontFace(font)) widget_->textfont(FontFace(font));
    if (widget_->textsize() != FontSize(font)) widget_->textsize(FontSize(font));
    widget_->textcolor(ToFlColor(font.FontColor));
    // A disabled field shows the dialog's face behind gray text.
    widget_->color(edit_.Enabled() ? look::Window : look::Face);
    std::string text = Cp932ToUtf8(edit_.Text());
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
