#pragma once
// A label: the STATIC control, sized to its text in its font.
#include "framework/ui/Label.h"
#include "framework/win32/ControlPeerBase.h"

namespace fw::win32 {

class LabelPeer : public ControlPeerBase {
public:
    LabelPeer(Label& label, FormPeer& form);

    // The box, in pixels at scale, made as wide and as high as the label's text.
    static Rect SizedToText(const Label& label, const Scale& scale, Rect box);
    static constexpr NativeWindow Native{L"STATIC", SS_LEFT | SS_NOPREFIX, 0};

private:
    Rect LayoutRect() const override;
    void SyncKind() override;

    Label& label_;
};

}  // namespace fw::win32
