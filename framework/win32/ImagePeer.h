#pragma once
// A picture: a window of its own copying the picture's DIB when painted.
#include <memory>

#include "framework/ui/Image.h"
#include "framework/win32/ControlPeerBase.h"
#include "framework/win32/PictureDib.h"

namespace fw::win32 {

class ImagePeer : public ControlPeerBase {
public:
    ImagePeer(Image& image, FormPeer& form);

private:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SyncKind() override;

    Image& image_;
    std::unique_ptr<PictureDib> dib_;
};

}  // namespace fw::win32
