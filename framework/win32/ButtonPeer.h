#pragma once
// A push button: the BUTTON control. Its click (the mouse, Space, or Enter
// while it has the focus) reaches the model through fw::user::Click.
#include "framework/ui/Button.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class ButtonPeer : public ControlPeerBase {
public:
    ButtonPeer(Button& button, FormPeer& form);

    static constexpr NativeWindow Native{L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    void Command(WORD code) override;

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SyncKind() override;

    Button& button_;
};

}  // namespace fw::win32
