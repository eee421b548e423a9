#pragma once
// A status bar along the bottom of the client area, full width, its panels
// sunken, with a size grip on a sizeable window.
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/StatusBar.h"

namespace fw::fltk {

class StatusBarPeer;

class StatusBarWidget : public Fl_Widget, public PeerLink<StatusBarPeer> {
public:
    StatusBarWidget();
    void draw() override;

    struct Part {
        std::string Text;
        int Width;
    };
    std::vector<Part> Parts;
    Fl_Font Face;
    int Size;
    bool Grip = false;
};

class StatusBarPeer : public ControlPeerBase {
public:
    StatusBarPeer(StatusBar& bar, FormPeer& form);

    static constexpr int DefaultHeight = 19;

protected:
    Rect LayoutRect() const override;
    void SyncKind() override;

private:
    StatusBar& bar_;
    StatusBarWidget* widget_;
};

}  // namespace fw::fltk
