#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/PaintBoxPeer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <map>
#include <vector>

#include "framework/fltk/Look.h"
#include "framework/system/Encoding.h"


namespace fw::fltk {

namespace {

std::map<const PaintBox*, FltkCanvas*>& Canvases() {
    static std::map<const PaintBox*, FltkCanvas*> canvases;
    return canvases;
}

// The brush of a canvas whose brush is not clear: white, as a new canvas's.
constexpr Fl_Color BrushColor = look::Window;

// The source rectangle as RGB bytes, stretched to width x height when the
// sizes differ; pixels outside the picture are black.
std::vector<unsigned char> StretchedRgb(const Picture& source, const Rect& sourceRect, int width, int height) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        int sy = sourceRect.Top + row * sourceRect.Height / height;
        for (int col = 0; col < width; ++col) {
            int sx = sourceRect.Left + col * sourceRect.Width / width;
            std::uint32_t pixel = 0;
            if (sx >= 0 && sy >= 0 && sx < source.Width && sy < source.Height &&
                static_cast<std::size_t>(sy) * source.Width + sx < source.Pixels.size())
                pixel = source.Pixels[static_cast<std::size_t>(sy) * source.Width + sx];
            unsigned char* out = &rgb[(static_cast<std::size_t>(row) * width + col) * 3];
            out[0] = static_cast<unsigned char>(pixel >> 16);
            out[1] = static_cast<unsigned char>(pixel >> 8);
            out[2] = static_cast<unsigned char>(pixel);
        }
    }
    return rgb;
}

}  // namespace

PaintBoxWidget::PaintBoxWidget() : PeerWidget(0, 0, 10, 10) {
    box(FL_NO_BOX);
    clear_visible_focus();
}

void PaintBoxWidget::draw() {
    if (peer)
        if (FltkCanvas* canvas = FltkCanvas::Of(static_cast<PaintBoxPeer*>(peer)->Box());
            canvas && canvas->CopyTo(x(), y(), w(), h()))
            return;
    fl_color(look::Face);
    fl_rectf(x(), y(), w(), h());
}

void PaintBoxPeer::Invalidate() { widget_->redraw(); }

FltkCanvas::FltkCanvas(PaintBox& box) : box_(box) { Canvases()[&box] = this; }

FltkCanvas::~FltkCanvas() {
    Canvases().erase(&box_);
    if (pixmap_) XFreePixmap(fl_display, pixmap_);
    if (kept_.pixmap) XFreePixmap(fl_display, kept_.pixmap);
}

FltkCanvas* FltkCanvas::Of(const PaintBox& box) {
    auto found = Canvases().find(&box);
    return found == Canvases().end() ? nullptr : found->second;
}

bool FltkCanvas::Ensure() {
    int w = std::max(1, box_.Width()), h = std::max(1, box_.Height());
    if (pixmap_ && w == width_ && h == height_) return true;
    fl_open_display();
    if (!fl_display) return false;
    Window root = RootWindow(fl_display, fl_screen);
    if (!fl_gc) fl_gc = XCreateGC(fl_display, root, 0, nullptr);
    Fl_Offscreen fresh = XCreatePixmap(fl_display, root, w, h, fl_visual->depth);
    {
        fl_begin_offscreen(fresh);
        fl_color(look::Face);
        fl_rectf(0, 0, w, h);
        if (pixmap_) fl_copy_offscreen(0, 0, std::min(w, width_), std::min(h, height_), pixmap_, 0, 0);
        fl_end_offscreen();
    }
    if (pixmap_) XFreePixmap(fl_display, pixmap_);
    pixmap_ = fresh;
    width_ = w;
    height_ = h;
    return true;
}

void FltkCanvas::Invalidate() {
    if (auto* peer = dynamic_cast<PaintBoxPeer*>(box_.Peer())) peer->Invalidate();
}

bool FltkCanvas::CopyTo(int x, int y, int w, int h) const {
    if (!pixmap_) return false;
    fl_color(look::Face);
    if (w > width_) fl_rectf(x + width_, y, w - width_, h);
    if (h > height_) fl_rectf(x, y + height_, std::min(w, width_), h - height_);
    fl_copy_offscreen(x, y, std::min(w, width_), std::min(h, height_), pixmap_, 0, 0);
    return true;
}

void FltkCanvas::CopyRect(const Rect& dest, const Picture& source, const Rect& sourceRect) {
    if (dest.Width <= 0 || dest.Height <= 0 || sourceRect.Width <= 0 || sourceRect.Height <= 0) return;
    if (!Ensure()) return;
    const unsigned long picture = PictureAt(source, sourceRect, dest.Width, dest.Height);
    {
        fl_begin_offscreen(pixmap_);
        fl_copy_offscreen(dest.Left, dest.Top, dest.Width, dest.Height, picture, 0, 0);
        fl_end_offscreen();
    }
    Invalidate();
}

unsigned long FltkCanvas::PictureAt(const Picture& source, const Rect& sourceRect, int width, int height) {
    if (kept_.pixmap && kept_.width == width && kept_.height == height && kept_.sourceRect == sourceRect &&
        kept_.source.Width == source.Width && kept_.source.Height == source.Height &&
        kept_.source.Pixels == source.Pixels)
        return kept_.pixmap;
    const std::vector<unsigned char> rgb = StretchedRgb(source, sourceRect, width, height);
    if (kept_.pixmap) XFreePixmap(fl_display, kept_.pixmap);
    kept_ = {source, sourceRect, width, height,
             XCreatePixmap(fl_display, RootWindow(fl_display, fl_screen), width, height, fl_visual->depth)};
    {
        fl_begin_offscreen(kept_.pixmap);
        fl_draw_image(rgb.data(), 0, 0, width, height, 3);
        fl_end_offscreen();
    }
    return kept_.pixmap;
}

void FltkCanvas::TextOut(int x, int y, const String& text) {
    // An empty text draws nothing, not even a box (it would be 0 wide); the
    // About box's credits are mostly empty lines.
    if (text.empty() || !Ensure()) return;
    std::string utf8 = Cp932ToUtf8(text);
    {
        fl_begin_offscreen(pixmap_);
        UseFont(FontFace(TextFont), FontSize(TextFont));
        // A clear brush or the transparent mode draws no box behind the text.
        if (!ClearBrush && Background == BackgroundMode::Opaque) {
            fl_color(BrushColor);
            fl_rectf(x, y, TextWidth(utf8), LineHeight());
        }
        fl_color(ToFlColor(TextFont.FontColor));
        DrawTextAt(utf8, x, y);
        fl_end_offscreen();
    }
    Invalidate();
}

}  // namespace fw::fltk
