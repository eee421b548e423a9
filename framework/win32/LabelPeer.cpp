#include "framework/win32/LabelPeer.h"

#include <algorithm>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

LabelPeer::LabelPeer(Label& label, FormPeer& form) : ControlPeerBase(label, form), label_(label) {
    Create(L"STATIC", SS_LEFT | SS_NOPREFIX);
}

Rect LabelPeer::LayoutRect() const {
    Rect r = Scaling().Pixels(WindowRect());
    const std::wstring text = Wide(label_.Text());
    HDC dc = GetDC(Handle());
    HGDIOBJ previous = SelectObject(dc, FontFor(label_.GetFont(), Scaling()));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(Handle(), dc);
    r.Width = std::max<int>(1, extent.cx);
    r.Height = metrics.tmHeight;
    return r;
}

void LabelPeer::SyncKind() {
    const std::wstring text = Wide(label_.Text());
    if (WindowText(Handle()) == text) return;
    SetWindowTextW(Handle(), text.c_str());
    SyncGeometry();
}

}  // namespace fw::win32
