#pragma once
// A push button: the BUTTON control. Its click reaches the model through
// fw::user::Click.
#include "framework/ui/Button.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class ButtonPeer : public ControlPeerBase {
public:
    ButtonPeer(Button& button, FormPeer& form);
    void Command(WORD code) override;

private:
    void SyncKind() override;

    Button& button_;
};

}  // namespace fw::win32
