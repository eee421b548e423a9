#pragma once
// An edit field: FLTK's input widget under the model's undo memory. Every
// change the user makes goes to the model through fw::user::Type; the undo
// key through fw::user::UndoKey, never FLTK's own undo.
#include <FL/Fl_Input.H>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Edit.h"

namespace fw::fltk {

class EditPeer;

class EditWidget : public Fl_Input, public PeerLink<EditPeer> {
public:
    EditWidget();
    int handle(int event) override;
};

class EditPeer : public ControlPeerBase {
public:
    EditPeer(Edit& edit, FormPeer& form);

    int Handle(int event);
    void UserChanged();
    void FocusedByKeyboard() override;

protected:
    void SyncKind() override;

private:
    Edit& edit_;
    EditWidget* widget_;
    bool typing_ = false;
    bool undoing_ = false;
};

}  // namespace fw::fltk
