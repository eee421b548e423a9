#pragma once
// The table of control kinds and their Win32 peers.
#include "framework/ui/PeerTable.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

const PeerTable<ControlPeerBase, FormPeer>& Peers();

}  // namespace fw::win32
