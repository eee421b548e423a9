#pragma once
// Shows the model's picture at its top-left corner, at the screen's scale;
// a hidden image is never drawn.
#include <FL/Fl_Widget.H>

#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Image.h"

namespace fw::fltk {

class ImageWidget : public PeerWidget<Fl_Widget> {
public:
    ImageWidget();
    void draw() override;

    std::vector<unsigned char> Rgb;  // the picture as 3 bytes a pixel
    int PictureWidth = 0;
    int PictureHeight = 0;
};

class ImagePeer : public KindPeer<Image, ImageWidget> {
public:
    using KindPeer::KindPeer;

protected:
    void SyncKind() override;

private:
    const Picture* shown_ = nullptr;
};

// The picture as RGB bytes, 3 a pixel.
std::vector<unsigned char> PictureRgb(const Picture& picture);

}  // namespace fw::fltk
