#pragma once
// A multi-line text: hidden ones are never drawn; a shown one displays its
// lines in a white sunken box (it is not editable here).
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Memo.h"

namespace fw::fltk {

class MemoPeer;

class MemoWidget : public Fl_Widget, public PeerLink<MemoPeer> {
public:
    MemoWidget();
    void draw() override;

    std::vector<std::string> Lines;
    Fl_Font Face;
    int Size;
};

class MemoPeer : public ControlPeerBase {
public:
    MemoPeer(Memo& memo, FormPeer& form);

protected:
    void SyncKind() override;

private:
    Memo& memo_;
    MemoWidget* widget_;
};

}  // namespace fw::fltk
