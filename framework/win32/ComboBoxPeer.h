#pragma once
// A drop-down list: the COMBOBOX control with CBS_DROPDOWNLIST, so its keys
// and type-ahead are the control's own. A change of selection by the user
// reaches the model through fw::user::Pick; when the model does not take it
// (the focus did not move, or a box came up on the way), the control shows
// the model's selection again.
#include <vector>

#include "framework/ui/ComboBox.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class ComboBoxPeer : public ControlPeerBase {
public:
    ComboBoxPeer(ComboBox& list, FormPeer& form);
    void Command(WORD code) override;

private:
    Rect LayoutRect() const override;
    void SyncKind() override;

    ComboBox& list_;
    std::vector<String> shownItems_;
    int shownItemHeight_ = 0;
};

}  // namespace fw::win32
