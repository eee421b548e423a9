#pragma once
// Shows the model's picture at its top-left corner; a hidden image is never
// drawn.
#include <FL/Fl_Widget.H>

#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Image.h"

namespace fw::fltk {

class ImagePeer;

class ImageWidget : public Fl_Widget, public PeerLink<ImagePeer> {
public:
    ImageWidget();
    void draw() override;

    std::vector<unsigned char> Rgb;  // the picture as 3 bytes a pixel
    int PictureWidth = 0;
    int PictureHeight = 0;
};

class ImagePeer : public ControlPeerBase {
public:
    ImagePeer(Image& image, FormPeer& form);

protected:
    void SyncKind() override;

private:
    Image& image_;
    ImageWidget* widget_;
    const Picture* shown_ = nullptr;
};

// The picture as RGB bytes, 3 a pixel.
std::vector<unsigned char> PictureRgb(const Picture& picture);

}  // namespace fw::fltk
