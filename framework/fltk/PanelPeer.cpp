#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/PanelPeer.h"

#include <FL/Fl.H>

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

PanelWidget::PanelWidget() : Fl_Group(0, 0, 10, 10) {
    end();
    box(FL_FLAT_BOX);
    color(look::Face);
    resizable(nullptr);
    clear_visible_focus();
}

void PanelWidget::draw() {
    if (damage() & ~FL_DAMAGE_CHILD) {
        draw_box(FL_FLAT_BOX, color());
        int inset = DrawBevel(Outer, x(), y(), w(), h());
        DrawBevel(Inner, x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
    }
    draw_children();
}

int PanelWidget::handle(int event) {
    if (event == FL_KEYBOARD) return 0;
    return Fl_Group::handle(event);
}

PanelPeer::PanelPeer(Panel& panel, FormPeer& form) : ControlPeerBase(panel, form), panel_(panel) {
    widget_ = new PanelWidget();
    SetWidget(widget_, *widget_, this);
}

void PanelPeer::SyncKind() {
    widget_->Outer = panel_.BevelOuter();
    widget_->Inner = panel_.BevelInner();
}

}  // namespace fw::fltk
