#pragma once
// A static text at its model's left and top, sized to its text.
#include <FL/Fl_Widget.H>

#include <string>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Label.h"

namespace fw::fltk {

class LabelPeer;

class LabelWidget : public Fl_Widget, public PeerLink<LabelPeer> {
public:
    LabelWidget();
    void draw() override;

    std::string Text;
    Fl_Font Face;
    int Size;
};

class LabelPeer : public ControlPeerBase {
public:
    LabelPeer(Label& label, FormPeer& form);

protected:
    Rect LayoutRect() const override;
    void SyncKind() override;

private:
    Label& label_;
    LabelWidget* widget_;
};

}  // namespace fw::fltk
