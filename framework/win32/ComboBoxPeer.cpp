#include "framework/win32/ComboBoxPeer.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/Form.h"
#include "framework/ui/ListSearch.h"
#include "framework/ui/UserInput.h"
#include "framework/win32/FormPeer.h"
#include "framework/win32/ListFindBox.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

// Items the dropped-down list shows at once.
constexpr int DropDownCount = 8;

std::vector<ComboBoxPeer*>& Lists() {
    static std::vector<ComboBoxPeer*> lists;
    return lists;
}

}  // namespace

ComboBoxPeer::ComboBoxPeer(ComboBox& list, FormPeer& form) : ControlPeerBase(list, form), list_(list) {
    Create(Native);
    placed_ = LayoutRect();
    // With common controls 6 the dropped list's rows are counted by the
    // control (30 unless told), not taken from the window's height.
    SendMessageW(Handle(), CB_SETMINVISIBLE, DropDownCount, 0);
    Lists().push_back(this);
}

// The shared vector holds plain pointers, so a peer must leave it before it is gone.
ComboBoxPeer::~ComboBoxPeer() { std::erase(Lists(), this); }

bool ComboBoxPeer::TakeFindKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    const bool find = message.wParam == 'F' && control && !alt;
    const bool again = message.wParam == VK_F3 && !control && !alt;
    if (!find && !again) return false;
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // Peers stand in order of creation, so the first one made on the form takes the key. Peers
    // whose form is gone are passed over.
    for (ComboBoxPeer* list : Lists()) {
        if (!list->Form() || list->Form()->Handle() != root) continue;
        // F3 without an earlier search text opens the find box, as Ctrl+F does.
        if (again && list->find_ && !list->find_->LastText().empty()) list->FindNext(list->find_->LastText());
        else list->OpenFind();
        return true;
    }
    return false;
}

// The find box opens below the list's box, over the empty space there.
void ComboBoxPeer::OpenFind() {
    if (!list_.Enabled() || !list_.Visible() || !IsWindowVisible(Handle())) return;
    SendMessageW(Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    // Made at the first use and then kept, so that F3 can still ask it for the last text.
    if (!find_) {
        find_ = std::make_unique<ListFindBox>(
            Form()->Handle(), Form()->Model().GetFont(), Scaling(), [this](const String& text) { FindNext(text); },
            [this] { Form()->ApplyFocus(); });
    }
    RECT box{};
    GetWindowRect(Handle(), &box);
    find_->Open(box.left, box.bottom + Scaling().Pixels(32));  // room for a title bar between the list and the box
}

void ComboBoxPeer::FindNext(const String& text) {
    const int to = NextContaining(list_.Items(), list_.ItemIndex(), text);
    if (to < 0) {
        MessageBeep(MB_OK);
        return;
    }
    // When the current item is the match found, there is nothing to pick and OnChange stays quiet.
    if (to != list_.ItemIndex()) fw::user::Pick(list_, to);
    SyncKind();
}

Rect ComboBoxPeer::WithDropDown(const ComboBox& list, const Scale& scale, Rect box) {
    // With items 16 units high at 96 dpi this adds 8 * 16 + 2 = 130 pixels.
    box.Height += scale.Pixels(DropDownCount * list.ItemHeight() + 2);
    return box;
}

Rect ComboBoxPeer::LayoutRect() const { return WithDropDown(list_, Scaling(), Scaling().Pixels(WindowRect())); }

// The window reports the height of its closed box, not the height it was
// given with its dropped list, so it is compared with the box it was last
// given. A move or size closes a dropped list without letting go of the
// mouse, which the hidden list keeps: the next click anywhere would drop
// it again and empty its choice.
void ComboBoxPeer::SyncGeometry() {
    const Rect r = LayoutRect();
    if (!Handle() || r == placed_) return;
    placed_ = r;
    SetWindowPos(Handle(), nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBoxPeer::Command(WORD code) {
    if (code != CBN_SELCHANGE) return;
    const int index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
    fw::user::Pick(list_, index);
    // The control has already changed its own selection; if Pick was refused, this puts the
    // model's back.
    SyncKind();
}

void ComboBoxPeer::SyncKind() {
    // The shown height starts at 0, so the first sync sets it. LayoutRect depends on the item
    // height, hence the new geometry.
    if (Scaling().Pixels(list_.ItemHeight()) != shownItemHeight_) {
        shownItemHeight_ = Scaling().Pixels(list_.ItemHeight());
        SendMessageW(Handle(), CB_SETITEMHEIGHT, 0, shownItemHeight_);
        SyncGeometry();
    }
    if (list_.Items() != shownItems_) {
        shownItems_ = list_.Items();
        // Drawing is off while the list is refilled, so it is painted once at the end and not for
        // every item.
        SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
        SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
        SendMessageW(Handle(), CB_INITSTORAGE, shownItems_.size(), shownItems_.size() * 16);
        for (const String& item : shownItems_)
            SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
    // Comes after the refill, which clears the selection. An index of -1 means none selected, and
    // setting it from here sends no CBN_SELCHANGE back to Command.
    if (SendMessageW(Handle(), CB_GETCURSEL, 0, 0) != list_.ItemIndex())
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

}  // namespace fw::win32
