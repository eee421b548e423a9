#pragma once
// The table of control kinds and their FLTK peers.
#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/PeerTable.h"

namespace fw::fltk {

const PeerTable<ControlPeerBase, FormPeer>& Peers();

}  // namespace fw::fltk
