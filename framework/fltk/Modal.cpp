#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Modal.h"

#include "framework/fltk/FormPeer.h"

namespace fw::fltk::modal {

namespace {
int runs = 0;
}  // namespace

int Runs() { return runs; }

Scope::Scope() : previous_(FormPeer::Focused()) { ++runs; }

Scope::~Scope() {
    ++runs;
    if (previous_ && FormPeer::Alive(previous_)) previous_->ApplyFocus(true);
}

}  // namespace fw::fltk::modal
