#pragma once
// A push button: the focus door on press, fw::user::Click on release inside
// (FLTK's button callback); Space or Enter clicks the focused button.
#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Button.h"

namespace fw::fltk {

class ButtonPeer;

class ButtonWidget : public ClassicButton, public PeerLink<ButtonPeer> {
public:
    ButtonWidget();
    int handle(int event) override;
};

class ButtonPeer : public ControlPeerBase {
public:
    ButtonPeer(Button& button, FormPeer& form);

    int Handle(int event);
    void Clicked();

protected:
    void SyncKind() override;

private:
    Button& button_;
    ButtonWidget* widget_;
};

}  // namespace fw::fltk
