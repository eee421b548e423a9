/*
 * Keeps a packed RGB copy of the model's picture in the widget, already at screen size, so that
 * drawing does no conversion. The peer refills the copy at sync, and the widget paints it over the
 * face colour.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ImagePeer.h"

#include <FL/fl_draw.H>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/ui/PictureScaling.h"

namespace fw::fltk {

std::vector<unsigned char> PictureRgb(const Picture& picture) {
    std::vector<unsigned char> rgb;
    rgb.reserve(picture.Pixels.size() * 3);
    // Red is in bits 16 to 23 and blue in the lowest byte: 0x00123456 gives 0x12, 0x34, 0x56. The
    // top byte is dropped.
    for (std::uint32_t pixel : picture.Pixels) {
        rgb.push_back(static_cast<unsigned char>(pixel >> 16));
        rgb.push_back(static_cast<unsigned char>(pixel >> 8));
        rgb.push_back(static_cast<unsigned char>(pixel));
    }
    return rgb;
}

ImageWidget::ImageWidget() : PeerWidget(0, 0, 1, 1) {
    box(FL_NO_BOX);
    clear_visible_focus();
}

void ImageWidget::draw() {
    fl_push_clip(x(), y(), w(), h());
    fl_color(look::Face);
    fl_rectf(x(), y(), w(), h());
    // fl_draw_image reads width * height * 3 bytes, so a shorter buffer is not drawn.
    if (PictureWidth > 0 && PictureHeight > 0 &&
        Rgb.size() >= static_cast<std::size_t>(PictureWidth) * PictureHeight * 3)
        fl_draw_image(Rgb.data(), x(), y(), PictureWidth, PictureHeight, 3);
    fl_pop_clip();
}

void ImagePeer::SyncKind() {
    const Picture* picture = model_.GetPicture();
    // Compared by address, so converting and resampling run only when the model returns another
    // picture object.
    if (picture == shown_) return;
    shown_ = picture;
    if (picture) {
        const Size size = ScreenScale().Pixels(Size{picture->Width, picture->Height});
        const bool unscaled = size == Size{picture->Width, picture->Height};
        widget_->Rgb = PictureRgb(unscaled ? *picture : Resampled(*picture, size));
        widget_->PictureWidth = size.Width;
        widget_->PictureHeight = size.Height;
    } else {
        widget_->Rgb.clear();
        widget_->PictureWidth = widget_->PictureHeight = 0;
    }
}

}  // namespace fw::fltk
