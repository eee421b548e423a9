#pragma once
// A multi-line text: hidden ones are never drawn; a shown one displays its
// lines in a white sunken box (it is not editable here).
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Memo.h"

namespace fw::fltk {

class MemoWidget : public PeerWidget<Fl_Widget> {
public:
    MemoWidget();
    void draw() override;

    std::vector<std::string> Lines;
};

class MemoPeer : public KindPeer<Memo, MemoWidget> {
public:
    using KindPeer::KindPeer;

protected:
    void SyncKind() override;
};

}  // namespace fw::fltk
