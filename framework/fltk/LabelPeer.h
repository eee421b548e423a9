#pragma once
// A static text at its model's left and top, sized to its text.
#include <FL/Fl_Widget.H>

#include <string>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Label.h"

namespace fw::fltk {

class LabelWidget : public PeerWidget<Fl_Widget> {
public:
    LabelWidget();
    void draw() override;

    std::string Text;
};

class LabelPeer : public KindPeer<Label, LabelWidget> {
public:
    using KindPeer::KindPeer;

protected:
    Rect LayoutRect() const override;
    void SyncKind() override;
};

}  // namespace fw::fltk
