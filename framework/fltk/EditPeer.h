#pragma once
// An edit field: FLTK's input widget under the model's undo memory. Every
// change the user makes goes to the model through fw::user::Type; the undo
// key through fw::user::UndoKey, never FLTK's own undo.
#include <FL/Fl_Input.H>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Edit.h"

namespace fw::fltk {

class EditWidget : public PeerWidget<Fl_Input> {
public:
    EditWidget();
};

class EditPeer : public KindPeer<Edit, EditWidget> {
public:
    using KindPeer::KindPeer;

    int Handle(int event) override;
    void UserChanged();
    void FocusedByKeyboard() override;

protected:
    void SyncKind() override;

private:
    bool typing_ = false;
    bool undoing_ = false;
};

}  // namespace fw::fltk
