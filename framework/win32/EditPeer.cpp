#include "framework/win32/EditPeer.h"

#include "framework/ui/UserInput.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

EditPeer::EditPeer(Edit& edit, FormPeer& form) : ControlPeerBase(edit, form), edit_(edit) {
    Create(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
}

void EditPeer::Command(WORD code) {
    if (code != EN_CHANGE || applying_) return;
    fw::user::Type(edit_, Narrow(WindowText(Handle())));
    // The model may have refused, or holds "?" for what CP932 cannot.
    SyncKind();
}

LRESULT EditPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_UNDO || message == EM_UNDO) && !applying_) {
        fw::user::UndoKey(edit_);
        return TRUE;
    }
    return Original(message, wParam, lParam);
}

// As on Windows dialogs, tabbing into a field selects its text.
void EditPeer::FocusedByKeyboard() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

void EditPeer::SyncKind() {
    const std::wstring text = Wide(edit_.Text());
    if (WindowText(Handle()) == text) return;
    applying_ = true;
    // The model swapped in its remembered text: the control's own undo
    // gives the same, and keeps the control's memory.
    if (Original(EM_CANUNDO, 0, 0)) {
        Original(EM_UNDO, 0, 0);
        if (WindowText(Handle()) != text) Original(EM_UNDO, 0, 0);
    }
    if (WindowText(Handle()) != text) SetWindowTextW(Handle(), text.c_str());
    applying_ = false;
}

}  // namespace fw::win32
