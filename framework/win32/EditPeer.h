#pragma once
// An entry field: the EDIT control. Typing reaches the model through
// fw::user::Type. The control's own undo (Ctrl+Z, Alt+Backspace, the
// context menu) goes through fw::user::UndoKey: the model's one-step memory
// decides what comes back. The control shows it by its own EM_UNDO where
// that gives the same text (so its context menu keeps offering undo), else
// by setting the text. A program write replaces the text, which empties the
// control's memory as it empties the model's.
#include "framework/ui/Edit.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class EditPeer : public ControlPeerBase {
public:
    EditPeer(Edit& edit, FormPeer& form);

    static constexpr NativeWindow Native{L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    void Command(WORD code) override;
    void FocusedByKeyboard() override;

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SyncKind() override;

    Edit& edit_;
    bool applying_ = false;
};

}  // namespace fw::win32
