/*
 * Mirrors a memo's lines into a native multi-line edit control.
 */
#include "framework/win32/MemoPeer.h"

#include "framework/win32/WinText.h"

namespace fw::win32 {

MemoPeer::MemoPeer(Memo& memo, FormPeer& form) : ControlPeerBase(memo, form), memo_(memo) {
    Create({L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE});
}

void MemoPeer::SyncKind() {
    std::wstring text;
    for (std::size_t i = 0; i < memo_.Lines().size(); ++i) {
        // The break goes between lines: A and B give A, CR LF, B, with none at the end.
        if (i > 0) text += L"\r\n";
        text += Wide(memo_.Lines()[i]);
    }
    if (WindowText(Handle()) != text) SetWindowTextW(Handle(), text.c_str());
}

}  // namespace fw::win32
