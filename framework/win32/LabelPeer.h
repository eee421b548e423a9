#pragma once
// A label: the STATIC control, sized to its text in its font.
#include "framework/ui/Label.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class LabelPeer : public ControlPeerBase {
public:
    LabelPeer(Label& label, FormPeer& form);

private:
    Rect LayoutRect() const override;
    void SyncKind() override;

    Label& label_;
};

}  // namespace fw::win32
