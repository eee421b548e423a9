#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ControlPeerBase.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Modal.h"
#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

ControlPeerBase::ControlPeerBase(Control& control, FormPeer& form) : control_(control), form_(&form) {}

ControlPeerBase::~ControlPeerBase() {
    Fl::remove_timeout(DeferredFocus, this);
    if (!form_) return;
    form_->RemovePeer(this);
    if (linkClear_) linkClear_();
    if (!widget_) return;
    // Children still there keep their own peers; they are not ours to delete.
    if (Fl_Group* group = widget_->as_group())
        while (group->children() > 0) group->remove(group->child(0));
    widget_->hide();
    if (Fl_Group* parent = widget_->parent()) parent->remove(widget_);
    Fl::delete_widget(widget_);
}

void ControlPeerBase::FormGone() {
    if (linkClear_) linkClear_();
    linkClear_ = nullptr;
    widget_ = nullptr;
    form_ = nullptr;
}

void ControlPeerBase::Attach(Fl_Widget* widget) {
    widget_ = widget;
    Fl_Group* parent = form_->ClientGroup();
    if (Control* up = control_.Parent(); up && up != &form_->Model())
        if (ControlPeerBase* upPeer = form_->PeerOf(up); upPeer && upPeer->Widget())
            if (Fl_Group* group = upPeer->Widget()->as_group()) parent = group;
    parent->add(widget);
    form_->AddPeer(this);
}

Rect ControlPeerBase::WindowRect() const {
    Rect r = control_.Bounds();
    const Control* top = form_ ? &form_->Model() : nullptr;
    for (const Control* up = control_.Parent(); up && up != top; up = up->Parent()) {
        r.Left += up->Left();
        r.Top += up->Top();
    }
    return r;
}

Rect ControlPeerBase::LayoutRect() const { return WindowRect(); }

void ControlPeerBase::Sync() {
    if (!widget_) return;
    SyncGeometry();
    if (control_.Visible() != (widget_->visible() != 0)) {
        if (control_.Visible()) widget_->show();
        else widget_->hide();
    }
    if (control_.Enabled() != (widget_->active() != 0)) {
        if (control_.Enabled()) widget_->activate();
        else widget_->deactivate();
    }
    SyncKind();
    widget_->redraw();
}

void ControlPeerBase::SyncGeometry() {
    if (!widget_) return;
    Rect r = LayoutRect();
    if (widget_->x() != r.Left || widget_->y() != r.Top || widget_->w() != r.Width ||
        widget_->h() != r.Height) {
        widget_->resize(r.Left, r.Top, r.Width, r.Height);
        if (Fl_Window* window = widget_->window()) window->redraw();
    }
    if (!form_) return;
    for (Control* child : control_.Children())
        if (ControlPeerBase* peer = form_->PeerOf(child)) peer->SyncGeometry();
}

bool ControlPeerBase::IsActive() const {
    return form_ && form_->Model().ActiveControl() == &control_;
}

bool ControlPeerBase::PressFocus() {
    if (!control_.Focusable() || IsActive()) return true;
    int before = modal::Runs();
    bool moved = fw::user::Focus(control_);
    if (moved && modal::Runs() == before) return true;
    if (form_) form_->ApplyFocus(true);
    return false;
}

void ControlPeerBase::NativeFocus() {
    if (!IsActive() && control_.Focusable()) Fl::add_timeout(0.0, DeferredFocus, this);
}

void ControlPeerBase::DeferredFocus(void* data) {
    auto* peer = static_cast<ControlPeerBase*>(data);
    if (!peer->form_ || peer->IsActive()) return;
    fw::user::Focus(peer->control_);
    if (peer->form_) peer->form_->ApplyFocus(true);
}

}  // namespace fw::fltk
