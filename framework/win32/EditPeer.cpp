#include "framework/win32/EditPeer.h"

#include "framework/ui/UserInput.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

EditPeer::EditPeer(Edit& edit, FormPeer& form) : ControlPeerBase(edit, form), edit_(edit) {
    Create(Native, Wide(edit.Text()));
}

void EditPeer::Command(WORD code) {
    if (code != EN_CHANGE || applying_) return;
    fw::user::Type(edit_, Narrow(WindowText(Handle())));
    // The model may have refused, or holds "?" for what CP932 cannot.
    SyncKind();
}

// Every undo the control offers, its keys (Ctrl+Z, Alt+Backspace) taken
// before the control could carry them out from its own memory, and its
// context menu's entry, is the model's.
LRESULT EditPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool undoKey = (message == WM_CHAR && wParam == 0x1A) ||
                         (message == WM_SYSKEYDOWN && wParam == VK_BACK && (lParam & (1 << 29)));
    if ((message == WM_UNDO || message == EM_UNDO || undoKey) && !applying_) {
        fw::user::UndoKey(edit_);
        return undoKey ? 0 : TRUE;
    }
    // The character Alt+Backspace makes would beep.
    if (message == WM_SYSCHAR && wParam == VK_BACK) return 0;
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
