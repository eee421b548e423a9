/*
 * Ties a model control to its FLTK widget. Attach() puts the widget into its parent's group and
 * registers the peer with the form, Sync() copies place, state and font from the model, and the
 * focus methods carry FLTK's focus back to it. A peer destroyed while its form lives removes and
 * deletes its widget; after FormGone() it has dropped its pointers and leaves the widget alone.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ControlPeerBase.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

ControlPeerBase::ControlPeerBase(Control& control, FormPeer& form) : control_(control), form_(&form) {}

ControlPeerBase::~ControlPeerBase() {
    // The timer holds a bare pointer to this peer, so it is cancelled even when the form has gone.
    Fl::remove_timeout(DeferredFocus, this);
    if (!form_) return;
    form_->RemovePeer(this);
    // The widget is deleted later and could still get events; the null link tells it that its peer
    // has gone.
    if (link_) link_->peer = nullptr;
    if (!attached_) return;
    // Children still there keep their own peers; they are not ours to delete.
    if (Fl_Group* group = attached_->as_group())
        while (group->children() > 0) group->remove(group->child(0));
    attached_->hide();
    if (Fl_Group* parent = attached_->parent()) parent->remove(attached_);
    Fl::delete_widget(attached_);
}

void ControlPeerBase::FormGone() {
    if (link_) link_->peer = nullptr;
    link_ = nullptr;
    attached_ = nullptr;
    form_ = nullptr;
}

void ControlPeerBase::Attach(Fl_Widget* widget, PeerLink& link) {
    link.peer = this;
    link_ = &link;
    attached_ = widget;
    // The form's client group serves unless the parent has a peer whose widget is a group, so a
    // parent must be attached before its children.
    Fl_Group* parent = form_->ClientGroup();
    if (Control* up = control_.Parent(); up && up != &form_->Model())
        if (ControlPeerBase* upPeer = form_->PeerOf(up); upPeer && upPeer->Widget())
            if (Fl_Group* group = upPeer->Widget()->as_group()) parent = group;
    parent->add(widget);
    form_->AddPeer(this);
}

Rect ControlPeerBase::WindowRect() const { return control_.BoundsWithin(form_ ? &form_->Model() : nullptr); }

Rect ControlPeerBase::LayoutRect() const { return ScreenScale().Pixels(WindowRect()); }

void ControlPeerBase::Sync() {
    if (!attached_) return;
    SyncGeometry();
    if (control_.Visible() != (attached_->visible() != 0)) {
        if (control_.Visible()) attached_->show();
        else attached_->hide();
    }
    // active() is the widget's own flag, as Enabled() is compared here, and not whether its
    // parents are active too.
    if (control_.Enabled() != (attached_->active() != 0)) {
        if (control_.Enabled()) attached_->activate();
        else attached_->deactivate();
    }
    SyncFont();
    SyncKind();
    attached_->redraw();
}

// Our widgets draw their texts themselves, in the widget's label font.
void ControlPeerBase::SyncFont() {
    const Font& font = control_.GetFont();
    attached_->labelfont(FontFace(font));
    attached_->labelsize(FontSize(font));
    attached_->labelcolor(ToFlColor(font.FontColor));
}

void ControlPeerBase::SyncGeometry() {
    if (!attached_) return;
    Rect r = LayoutRect();
    if (attached_->x() != r.Left || attached_->y() != r.Top || attached_->w() != r.Width ||
        attached_->h() != r.Height) {
        attached_->resize(r.Left, r.Top, r.Width, r.Height);
        // The whole window is redrawn because the place the widget left needs painting as well.
        if (Fl_Window* window = attached_->window()) window->redraw();
    }
    if (!form_) return;
    // Widget positions count from the window, so children must follow a moved parent even though
    // their own bounds are unchanged.
    for (Control* child : control_.Children())
        if (ControlPeerBase* peer = form_->PeerOf(child)) peer->SyncGeometry();
}

bool ControlPeerBase::IsActive() const {
    return form_ && form_->Model().ActiveControl() == &control_;
}

int ControlPeerBase::Handle(int event) {
    if (event == FL_KEYBOARD && attached_ && attached_->as_group()) return 0;
    return -1;
}

bool ControlPeerBase::TabKey() { return form_ && form_->TabKey(); }

bool ControlPeerBase::PressFocus() {
    if (fw::user::Press(control_)) return true;
    // After a refusal FLTK's focus is set again from the form.
    if (form_) form_->ApplyFocus(true);
    return false;
}

void ControlPeerBase::NativeFocus() {
    // The zero timeout lets FLTK finish its current focus event before the model is told.
    if (!IsActive() && control_.Focusable()) Fl::add_timeout(0.0, DeferredFocus, this);
}

void ControlPeerBase::DeferredFocus(void* data) {
    auto* peer = static_cast<ControlPeerBase*>(data);
    // The form may have gone or the control become active since the timer was set.
    if (!peer->form_ || peer->IsActive()) return;
    fw::user::Focus(peer->control_);
    if (peer->form_) peer->form_->ApplyFocus(true);
}

}  // namespace fw::fltk
