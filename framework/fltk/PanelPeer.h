#pragma once
// A panel: a container framed by its outer and inner bevels.
#include <FL/Fl_Group.H>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Panel.h"

namespace fw::fltk {

class PanelWidget : public PeerWidget<Fl_Group> {
public:
    PanelWidget();
    void draw() override;

    Bevel Outer = Bevel::Raised;
    Bevel Inner = Bevel::None;
};

class PanelPeer : public KindPeer<Panel, PanelWidget> {
public:
    using KindPeer::KindPeer;

protected:
    void SyncKind() override;
};

}  // namespace fw::fltk
