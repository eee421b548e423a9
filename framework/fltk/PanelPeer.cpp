/*
 * Draws a panel as a flat box with two nested bevels and then its children; SyncKind copies the
 * bevel kinds from the model.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/PanelPeer.h"

#include "framework/fltk/Look.h"

namespace fw::fltk {

namespace {

// One-pixel bevel; returns how far it insets.
int DrawBevel(Bevel bevel, int x, int y, int w, int h) {
    if (bevel == Bevel::None) return 0;
    if (bevel == Bevel::Raised) DrawFrame(x, y, w, h, look::Highlight, look::Shadow);
    else DrawFrame(x, y, w, h, look::Shadow, look::Highlight);
    return 1;
}

}  // namespace

PanelWidget::PanelWidget() : PeerWidget(0, 0, 10, 10) {
    // A group under construction collects widgets created after it until end() is called.
    end();
    box(FL_FLAT_BOX);
    color(look::Face);
    resizable(nullptr);
    clear_visible_focus();
}

void PanelWidget::draw() {
    // When only children are damaged, the background and bevels stay.
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box(FL_FLAT_BOX, color());
        int inset = DrawBevel(Outer, x(), y(), w(), h());
        // Inside a raised outer bevel a 100x40 panel's inner one is 98x38.
        DrawBevel(Inner, x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
    }
    draw_children();
}

void PanelPeer::SyncKind() {
    widget_->Outer = model_.BevelOuter();
    widget_->Inner = model_.BevelInner();
}

}  // namespace fw::fltk
