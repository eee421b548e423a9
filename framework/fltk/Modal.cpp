#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Modal.h"

#include "framework/fltk/FormPeer.h"

namespace fw::fltk::modal {

Scope::Scope() : previous_(FormPeer::Focused()) {}

Scope::~Scope() {
    if (previous_ && FormPeer::Alive(previous_)) previous_->ApplyFocus(true);
}

}  // namespace fw::fltk::modal
