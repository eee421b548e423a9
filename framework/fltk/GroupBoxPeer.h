#pragma once
// A group box: an etched frame with its caption in the top edge; its
// children sit on it.
#include <FL/Fl_Group.H>

#include <string>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/GroupBox.h"

namespace fw::fltk {

class GroupBoxPeer;

class GroupBoxWidget : public Fl_Group, public PeerLink<GroupBoxPeer> {
public:
    GroupBoxWidget();
    void draw() override;
    // Keyboard order is the model's: no FLTK arrow navigation.
    int handle(int event) override;

    std::string Caption;
    Fl_Font Face;
    int Size;
};

class GroupBoxPeer : public ControlPeerBase {
public:
    GroupBoxPeer(GroupBox& box, FormPeer& form);

protected:
    void SyncKind() override;

private:
    GroupBox& box_;
    GroupBoxWidget* widget_;
};

}  // namespace fw::fltk
