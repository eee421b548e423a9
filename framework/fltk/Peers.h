#pragma once
// Makes the FLTK peer for a control model: one table from the model's kind
// to the factory of its peer.
#include <memory>

#include "framework/fltk/ControlPeerBase.h"

namespace fw::fltk {

// nullptr for a kind that shows nothing.
std::unique_ptr<ControlPeerBase> MakePeer(Control& control, FormPeer& form);

}  // namespace fw::fltk
