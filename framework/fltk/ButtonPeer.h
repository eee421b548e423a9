#pragma once
// A push button: the focus door on press, fw::user::Click on release inside
// (FLTK's button callback); Space or Enter clicks the focused button.
#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Button.h"

namespace fw::fltk {

class ButtonWidget : public PeerWidget<ClassicButton> {
public:
    ButtonWidget();
};

class ButtonPeer : public KindPeer<Button, ButtonWidget> {
public:
    using KindPeer::KindPeer;

    int Handle(int event) override;
    void Clicked();

protected:
    void SyncKind() override;
};

}  // namespace fw::fltk
