/*
 * Keeps a pixmap of each canvas's drawing and shows it through the paint box's widget. CopyRect
 * and TextOut first call Ensure for a pixmap of the box's current pixel size, draw into it, then
 * ask the peer for a redraw. The widget's draw later finds the canvas through the shared map from
 * box to canvas and copies the pixmap to the window. Drawing therefore works before the box has a
 * peer, and the pixmap holds the result until then.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/PaintBoxPeer.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <map>
#include <vector>

#include "framework/fltk/ImagePeer.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/system/Encoding.h"
#include "framework/ui/PictureScaling.h"

namespace fw::fltk {

namespace {

// The map holds plain pointers and owns nothing: a canvas enters itself when constructed and
// leaves when destroyed, so Of cannot hand out a dead one.
std::map<const PaintBox*, FltkCanvas*>& Canvases() {
    static std::map<const PaintBox*, FltkCanvas*> canvases;
    return canvases;
}

// The brush of a canvas whose brush is not clear: white, as a new canvas's.
constexpr Fl_Color BrushColor = look::Window;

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
    // Reached without a peer, a canvas or a pixmap; the widget has no box of its own, so the area
    // must be filled here.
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
    int w = std::max(1, Px(box_.Width())), h = std::max(1, Px(box_.Height()));
    // An unchanged size keeps the pixmap and all that was drawn on it.
    if (pixmap_ && w == width_ && h == height_) return true;
    fl_open_display();
    if (!fl_display) return false;
    Window root = RootWindow(fl_display, fl_screen);
    // FLTK may not have made its drawing context yet when a canvas draws before the first window.
    if (!fl_gc) fl_gc = XCreateGC(fl_display, root, 0, nullptr);
    Fl_Offscreen fresh = XCreatePixmap(fl_display, root, w, h, fl_visual->depth);
    {
        fl_begin_offscreen(fresh);
        // A new X pixmap has undefined contents, so it is filled before the old picture goes over
        // it. Growing from 100x80 to 150x60 keeps the top-left 100x60 and leaves the rest in the
        // face colour.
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
    // The widget can be larger than the pixmap until the next drawing call remakes it. With a
    // 100x80 pixmap in a 120x90 widget, a 20x90 strip is filled at the right and a 100x10 strip
    // below.
    if (w > width_) fl_rectf(x + width_, y, w - width_, h);
    if (h > height_) fl_rectf(x, y + height_, std::min(w, width_), h - height_);
    fl_copy_offscreen(x, y, std::min(w, width_), std::min(h, height_), pixmap_, 0, 0);
    return true;
}

void FltkCanvas::CopyRect(const Rect& destUnits, const Picture& source, const Rect& sourceRect) {
    const Rect dest = ScreenScale().Pixels(destUnits);
    if (dest.Width <= 0 || dest.Height <= 0 || sourceRect.Width <= 0 || sourceRect.Height <= 0) return;
    if (!Ensure()) return;
    // Fetched before drawing is directed to the canvas, because PictureAt may direct it to a
    // pixmap of its own. The result stays owned by kept_ and must not be freed here.
    const unsigned long picture = PictureAt(source, sourceRect, dest.Width, dest.Height);
    {
        fl_begin_offscreen(pixmap_);
        fl_copy_offscreen(dest.Left, dest.Top, dest.Width, dest.Height, picture, 0, 0);
        fl_end_offscreen();
    }
    Invalidate();
}

unsigned long FltkCanvas::PictureAt(const Picture& source, const Rect& sourceRect, int width, int height) {
    // The pixels are compared last, only once the sizes and the rectangle match.
    if (kept_.pixmap && kept_.width == width && kept_.height == height && kept_.sourceRect == sourceRect &&
        kept_.source.Width == source.Width && kept_.source.Height == source.Height &&
        kept_.source.Pixels == source.Pixels)
        return kept_.pixmap;
    // A whole picture at its own size skips resampling: 320x200 drawn at 320x200 is converted as
    // it is, at 640x400 it is resampled first.
    const bool whole = sourceRect == Rect{0, 0, source.Width, source.Height} && width == source.Width &&
                       height == source.Height;
    const std::vector<unsigned char> rgb = PictureRgb(whole ? source : Resampled(source, sourceRect, {width, height}));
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
        // The font is set before the box is drawn, since TextWidth and LineHeight measure with the
        // current font.
        UseFont(FontFace(TextFont), FontSize(TextFont));
        // A clear brush or the transparent mode draws no box behind the text.
        if (!ClearBrush && Background == BackgroundMode::Opaque) {
            fl_color(BrushColor);
            fl_rectf(Px(x), Px(y), TextWidth(utf8), LineHeight());
        }
        fl_color(ToFlColor(TextFont.FontColor));
        DrawTextAt(utf8, Px(x), Px(y));
        fl_end_offscreen();
    }
    Invalidate();
}

}  // namespace fw::fltk
