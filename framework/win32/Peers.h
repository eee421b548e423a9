#pragma once
// The table of control kinds and their Win32 peers.
#include <memory>

#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

// The peer for control on form, or nullptr for a kind without a window.
std::unique_ptr<ControlPeerBase> MakePeer(Control& control, FormPeer& form);

}  // namespace fw::win32
