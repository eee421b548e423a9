#pragma once
// A status bar along the bottom of the client area, full width, its panels
// sunken, with a size grip on a sizeable window.
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/StatusBar.h"

namespace fw::fltk {

class StatusBarWidget : public PeerWidget<Fl_Widget> {
public:
    StatusBarWidget();
    void draw() override;

    std::vector<std::string> Texts;  // the panels' texts, for display
    std::vector<int> Widths;
    bool Grip = false;

private:
    void DrawGrip(int right, int bottom);
};

class StatusBarPeer : public KindPeer<StatusBar, StatusBarWidget> {
public:
    using KindPeer::KindPeer;

protected:
    Rect LayoutRect() const override;
    void SyncKind() override;
};

}  // namespace fw::fltk
