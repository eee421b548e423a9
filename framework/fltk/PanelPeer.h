#pragma once
// A panel: a container framed by its outer and inner bevels.
#include <FL/Fl_Group.H>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Panel.h"

namespace fw::fltk {

class PanelPeer;

class PanelWidget : public Fl_Group, public PeerLink<PanelPeer> {
public:
    PanelWidget();
    void draw() override;
    int handle(int event) override;

    Bevel Outer = Bevel::Raised;
    Bevel Inner = Bevel::None;
};

class PanelPeer : public ControlPeerBase {
public:
    PanelPeer(Panel& panel, FormPeer& form);

protected:
    void SyncKind() override;

private:
    Panel& panel_;
    PanelWidget* widget_;
};

}  // namespace fw::fltk
