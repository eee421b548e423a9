#pragma once
// A panel: a window of its own drawing its outer and inner bevels.
#include "framework/ui/Panel.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class PanelPeer : public ControlPeerBase {
public:
    PanelPeer(Panel& panel, FormPeer& form);
    bool IsContainer() const override { return true; }

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SyncKind() override { InvalidateRect(Handle(), nullptr, TRUE); }

    Panel& panel_;
};

}  // namespace fw::win32
