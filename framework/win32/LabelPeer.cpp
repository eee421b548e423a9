/*
 * Keeps a native static control's text and size in step with its label.
 */
#include "framework/win32/LabelPeer.h"

#include <algorithm>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

LabelPeer::LabelPeer(Label& label, FormPeer& form) : ControlPeerBase(label, form), label_(label) {
    Create(Native, Wide(label.Text()));
}

Rect LabelPeer::SizedToText(const Label& label, const Scale& scale, Rect box) {
    const SIZE extent = TextBox(FontFor(label.GetFont(), scale), Wide(label.Text()));
    // An extent 0 wide still gives a box 1 pixel wide.
    box.Width = std::max<int>(1, extent.cx);
    box.Height = extent.cy;
    return box;
}

Rect LabelPeer::LayoutRect() const { return SizedToText(label_, Scaling(), Scaling().Pixels(WindowRect())); }

void LabelPeer::SyncKind() {
    const std::wstring text = Wide(label_.Text());
    if (WindowText(Handle()) == text) return;
    SetWindowTextW(Handle(), text.c_str());
    // LayoutRect measures the text, so new text needs the geometry set again; equal text has
    // already returned above.
    SyncGeometry();
}

}  // namespace fw::win32
