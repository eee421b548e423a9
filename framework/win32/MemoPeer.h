#pragma once
// A multi-line text: the EDIT control with ES_MULTILINE, read-only.
#include "framework/ui/Memo.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class MemoPeer : public ControlPeerBase {
public:
    MemoPeer(Memo& memo, FormPeer& form);

private:
    void SyncKind() override;

    Memo& memo_;
};

}  // namespace fw::win32
