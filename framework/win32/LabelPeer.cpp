#include "framework/win32/LabelPeer.h"

#include <algorithm>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

LabelPeer::LabelPeer(Label& label, FormPeer& form) : ControlPeerBase(label, form), label_(label) {
    Create(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Wide(label.Text()));
}

Rect LabelPeer::LayoutRect() const {
    Rect r = Scaling().Pixels(WindowRect());
    const SIZE extent = TextBox(FontFor(label_.GetFont(), Scaling()), Wide(label_.Text()));
    r.Width = std::max<int>(1, extent.cx);
    r.Height = extent.cy;
    return r;
}

void LabelPeer::SyncKind() {
    const std::wstring text = Wide(label_.Text());
    if (WindowText(Handle()) == text) return;
    SetWindowTextW(Handle(), text.c_str());
    SyncGeometry();
}

}  // namespace fw::win32
