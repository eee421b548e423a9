#include "framework/win32/ComboBoxPeer.h"

#include "framework/ui/UserInput.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

// Items the dropped-down list shows at once.
constexpr int DropDownCount = 8;

}  // namespace

ComboBoxPeer::ComboBoxPeer(ComboBox& list, FormPeer& form) : ControlPeerBase(list, form), list_(list) {
    Create(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
}

// The window's height includes its dropped-down list.
Rect ComboBoxPeer::LayoutRect() const {
    Rect r = Scaling().Pixels(WindowRect());
    r.Height += Scaling().Pixels(DropDownCount * list_.ItemHeight() + 2);
    return r;
}

void ComboBoxPeer::Command(WORD code) {
    if (code != CBN_SELCHANGE) return;
    const int index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
    fw::user::Pick(list_, index);
    SyncKind();
}

void ComboBoxPeer::SyncKind() {
    if (Scaling().Pixels(list_.ItemHeight()) != shownItemHeight_) {
        shownItemHeight_ = Scaling().Pixels(list_.ItemHeight());
        SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, shownItemHeight_);
        SyncGeometry();
    }
    if (list_.Items() != shownItems_) {
        shownItems_ = list_.Items();
        SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
        SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        SendMessageW(Handle(), CB_INITSTORAGE, shownItems_.size(), shownItems_.size() * 16);
        for (const String& item : shownItems_)
            SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    if (SendMessageW(Handle(), CB_GETCURSEL, 0, 0) != list_.ItemIndex())
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

}  // namespace fw::win32
