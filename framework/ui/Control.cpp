/*
 * Keeps the parent and child links of the control tree and the model state of each control. The
 * setters for bounds, text and the other properties return early on an equal value and otherwise
 * end in Changed, which syncs the peer. Parent links do not own: they are separate from the
 * Component owner.
 */
#include "framework/ui/Control.h"

#include <algorithm>

#include "framework/ui/Form.h"

namespace fw {

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
    // Comes before the unlinking below, while this control's parent and child links are still
    // whole.
    DestroyComponents();
    // The form is found through parent_, so this must run before the control leaves its parent. It
    // lets the form drop its pointer to the active control.
    if (Form* form = ParentForm(); form && form != this) form->ControlDestroyed(*this);
    // Children are only detached here, not deleted.
    for (Control* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

void Control::SetParent(Control* parent) {
    // The control joins at the end of the list, even when the parent is the same, and that order
    // decides which label names a field.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

Form* Control::ParentForm() {
    Control* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Form*>(top);
}

void Control::SetBounds(const Rect& bounds) {
    if (bounds_ == bounds) return;
    bounds_ = bounds;
    Changed();
}

// A control at (5, 5) in a panel at (10, 20) on a form gives (15, 25) when top is the form. With
// nullptr the form's own position is added as well.
Rect Control::BoundsWithin(const Control* top) const {
    Rect r = bounds_;
    for (const Control* up = parent_; up && up != top; up = up->parent_) {
        r.Left += up->Left();
        r.Top += up->Top();
    }
    return r;
}

void Control::SetLeft(int left) { SetBounds({left, bounds_.Top, bounds_.Width, bounds_.Height}); }
void Control::SetTop(int top) { SetBounds({bounds_.Left, top, bounds_.Width, bounds_.Height}); }
void Control::SetWidth(int width) { SetBounds({bounds_.Left, bounds_.Top, width, bounds_.Height}); }
void Control::SetHeight(int height) { SetBounds({bounds_.Left, bounds_.Top, bounds_.Width, height}); }

void Control::SetText(const String& text) {
    if (text_ == text) return;
    text_ = text;
    Changed();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}

bool Control::Reachable() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_ || !c->visible_) return false;
    return true;
}

void Control::SetFont(const Font& font) {
    if (font_ == font) return;
    font_ = font;
    Changed();
}

void Control::SetAlign(Align align) {
    if (align_ == align) return;
    align_ = align;
    Changed();
}

void Control::SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }

void Control::SetTabOrder(int order) {
    if (tabOrder_ == order) return;
    tabOrder_ = order;
    Changed();
}

// Without a peer only the model changes.
void Control::Changed() {
    if (peer_) peer_->Sync();
}

}  // namespace fw
