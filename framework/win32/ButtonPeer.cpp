/*
 * Connects a native button with its model: clicks and Enter go to the model, and SyncKind brings
 * the model's text back to the window.
 */
#include "framework/win32/ButtonPeer.h"

#include "framework/ui/UserInput.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

ButtonPeer::ButtonPeer(Button& button, FormPeer& form) : ControlPeerBase(button, form), button_(button) {
    Create(Native, Wide(button.Text()));
}

void ButtonPeer::Command(WORD code) {
    if (code == BN_CLICKED) fw::user::Click(button_);
}

LRESULT ButtonPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        fw::user::Click(button_);
        return 0;
    }
    // The Enter key handled above also arrives as a character, which the button would answer with
    // a beep.
    if (message == WM_CHAR && wParam == L'\r') return 0;  // no beep
    return Original(message, wParam, lParam);
}

void ButtonPeer::SyncKind() {
    const std::wstring text = Wide(button_.Text());
    // Comparing first spares an unchanged button a redraw.
    if (WindowText(Handle()) != text) SetWindowTextW(Handle(), text.c_str());
}

}  // namespace fw::win32
