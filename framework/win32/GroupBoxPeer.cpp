/*
 * Keeps a native group box window's caption in step with its model's text, writing it only when
 * the two differ.
 */
#include "framework/win32/GroupBoxPeer.h"

#include "framework/win32/WinText.h"

namespace fw::win32 {

GroupBoxPeer::GroupBoxPeer(GroupBox& box, FormPeer& form) : ControlPeerBase(box, form), box_(box) {
    Create(Native, Wide(box.Text()));
}

void GroupBoxPeer::SyncKind() {
    const std::wstring text = Wide(box_.Text());
    if (WindowText(Handle()) != text) SetWindowTextW(Handle(), text.c_str());
}

}  // namespace fw::win32
