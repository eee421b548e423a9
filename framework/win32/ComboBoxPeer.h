#pragma once
// A drop-down list: the COMBOBOX control with CBS_DROPDOWNLIST, so its keys
// and type-ahead are the control's own. A change of selection by the user
// reaches the model through fw::user::Pick; when the model does not take it
// (the focus did not move, or a box came up on the way), the control shows
// the model's selection again. Ctrl+F, in the list or anywhere in its form,
// opens a find box for names that contain a text; F3 finds the next again.
#include <memory>
#include <vector>

#include "framework/ui/ComboBox.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class ListFindBox;

class ComboBoxPeer : public ControlPeerBase {
public:
    ComboBoxPeer(ComboBox& list, FormPeer& form);

    // The box, in pixels at scale, with the dropped-down list below it: the
    // window's height includes it.
    static Rect WithDropDown(const ComboBox& list, const Scale& scale, Rect box);
    static constexpr NativeWindow Native{L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    ~ComboBoxPeer() override;
    void Command(WORD code) override;
    void SyncGeometry() override;

    // Ctrl+F and F3 on a form that has a list: taken before the message
    // loop dispatches them, wherever the keyboard is on the form.
    static bool TakeFindKey(const MSG& message);

private:
    Rect LayoutRect() const override;
    void SyncKind() override;
    void OpenFind();
    void FindNext(const String& text);

    ComboBox& list_;
    std::unique_ptr<ListFindBox> find_;
    std::vector<String> shownItems_;
    int shownItemHeight_ = 0;
    Rect placed_;  // the box last given to the window, dropped list included
};

}  // namespace fw::win32
