#pragma once
// A group box: the BUTTON control with BS_GROUPBOX, below the controls on it.
#include "framework/ui/GroupBox.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class GroupBoxPeer : public ControlPeerBase {
public:
    GroupBoxPeer(GroupBox& box, FormPeer& form);

    static constexpr NativeWindow Native{L"BUTTON", BS_GROUPBOX, 0};
    bool IsContainer() const override { return true; }

private:
    void SyncKind() override;

    GroupBox& box_;
};

}  // namespace fw::win32
