/*
 * Centres a modal window and hands focus back after its loop, both relying on the form focused
 * beforehand.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Modal.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "framework/fltk/FormPeer.h"

namespace fw::fltk::modal {

Scope::Scope() : previous_(FormPeer::Focused()) {}

Scope::~Scope() {
    // The form may have been destroyed during the loop, so it is looked up before the pointer is
    // used.
    if (previous_ && FormPeer::Alive(previous_)) previous_->ApplyFocus(true);
}


void CentreOnOwner(Fl_Window& window) {
    int cx = Fl::x() + Fl::w() / 2, cy = Fl::y() + Fl::h() / 2;
    if (FormPeer* owner = FormPeer::Focused(); owner && owner->Window() && owner->Window()->shown()) {
        cx = owner->Window()->x_root() + owner->Window()->w() / 2;
        cy = owner->Window()->y_root() + owner->Window()->h() / 2;
    }
    int width = window.w(), height = window.h();
    // The inner max keeps the upper bound from dropping below the lower, which clamp forbids; an
    // oversized window starts at the left edge.
    int left = std::clamp(cx - width / 2, Fl::x(), std::max(Fl::x(), Fl::x() + Fl::w() - width));
    int top = std::clamp(cy - height / 2, Fl::y(), std::max(Fl::y(), Fl::y() + Fl::h() - height));
    window.position(left, top);
}

}  // namespace fw::fltk::modal
