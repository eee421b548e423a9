#pragma once
// A group box: an etched frame with its caption in the top edge; its
// children sit on it.
#include <FL/Fl_Group.H>

#include <string>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/GroupBox.h"

namespace fw::fltk {

class GroupBoxWidget : public PeerWidget<Fl_Group> {
public:
    GroupBoxWidget();
    void draw() override;

    std::string Caption;
};

class GroupBoxPeer : public KindPeer<GroupBox, GroupBoxWidget> {
public:
    using KindPeer::KindPeer;

protected:
    void SyncKind() override;
};

}  // namespace fw::fltk
