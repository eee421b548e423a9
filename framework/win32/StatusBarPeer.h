#pragma once
// A status bar: the common controls' status window, one part per panel; it
// lays itself out along its form's bottom edge, as high as its model.
#include "framework/win32/WindowsApi.h"

#include <commctrl.h>

#include <vector>

#include "framework/ui/StatusBar.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class StatusBarPeer : public ControlPeerBase {
public:
    StatusBarPeer(StatusBar& bar, FormPeer& form);

    static constexpr NativeWindow Native{STATUSCLASSNAMEW, SBARS_SIZEGRIP, 0};
    void SyncGeometry() override;

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SyncKind() override;

    StatusBar& bar_;
    std::vector<int> shownWidths_;
    Scale shownScale_;
    std::vector<String> shownTexts_;
};

}  // namespace fw::win32
