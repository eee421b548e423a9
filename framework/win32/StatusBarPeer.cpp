#include "framework/win32/StatusBarPeer.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/win32/WinText.h"

namespace fw::win32 {

StatusBarPeer::StatusBarPeer(StatusBar& bar, FormPeer& form) : ControlPeerBase(bar, form), bar_(bar) {
    Create(Native);
}

// SB_SETMINHEIGHT sets the height inside the bar's borders, and the bar
// takes more where its font asks for it (the IPA faces Wine maps do): the
// whole bar is made as high as its model when it places itself.
void StatusBarPeer::SyncGeometry() {
    if (bar_.Height() > 0) SendMessageW(Handle(), SB_SETMINHEIGHT, std::max(0, Scaling().Pixels(bar_.Height()) - 2), 0);
    SendMessageW(Handle(), WM_SIZE, 0, 0);
}

LRESULT StatusBarPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGING && bar_.Height() > 0) {
        auto* place = reinterpret_cast<WINDOWPOS*>(lParam);
        const int height = Scaling().Pixels(bar_.Height());
        if (!(place->flags & SWP_NOSIZE) && place->cy != height) {
            if (!(place->flags & SWP_NOMOVE)) place->y += place->cy - height;
            place->cy = height;
        }
    }
    return Original(message, wParam, lParam);
}

void StatusBarPeer::SyncKind() {
    const std::vector<StatusPanel>& panels = bar_.Panels();
    std::vector<int> widths;
    for (const StatusPanel& panel : panels) widths.push_back(panel.Width);
    const bool newParts = widths != shownWidths_ || !(Scaling() == shownScale_);
    if (newParts) {
        // A part is given by its right edge: the sum of the widths up to it.
        std::vector<int> edges;
        int right = 0;
        for (int width : widths) edges.push_back(Scaling().Pixels(right += width));
        shownScale_ = Scaling();
        if (!edges.empty()) SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
        shownWidths_ = widths;
        shownTexts_.assign(panels.size(), String());
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (!newParts && shownTexts_[i] == panels[i].Text) continue;
        shownTexts_[i] = panels[i].Text;
        SendMessageW(Handle(), SB_SETTEXTW, i, reinterpret_cast<LPARAM>(Wide(panels[i].Text).c_str()));
    }
}

}  // namespace fw::win32
