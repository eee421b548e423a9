/*
 * Runs the dropped list as a single window that takes FLTK's grab. Open sets the size, page and
 * highlight and takes the grab; handle then turns mouse and key events into moves of the highlight
 * or the page, until Close drops the grab, hides the window and reports the result through
 * closed_. The page start top_ is shared by the rows and the scrollbar: ScrollTo writes both, and
 * Scrolled copies the bar's value back.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ComboPopup.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"

namespace fw::fltk {

std::optional<ListKey> StepKey(int key, bool closed) {
    switch (key) {
    case FL_Up: return ListKey::Previous;
    case FL_Down: return ListKey::Next;
    case FL_Left: return closed ? std::optional(ListKey::Previous) : std::nullopt;
    case FL_Right: return closed ? std::optional(ListKey::Next) : std::nullopt;
    case FL_Home: return ListKey::First;
    case FL_End: return ListKey::Last;
    case FL_Page_Up: return ListKey::PageUp;
    case FL_Page_Down: return ListKey::PageDown;
    default: return std::nullopt;
    }
}

ComboPopup::ComboPopup(const ComboBox& list, const std::vector<std::string>& items, std::function<void(int)> closed)
    : Fl_Double_Window(10, 10), list_(list), items_(items), closed_(std::move(closed)) {
    // Made while the window is FLTK's current group, so the bar becomes its child and is deleted
    // with it; end() below stops later widgets from joining too.
    bar_ = new Fl_Scrollbar(0, 0, Px(16), 10);
    bar_->type(FL_VERTICAL);
    bar_->callback(Scrolled, this);
    bar_->box(FL_FLAT_BOX);
    bar_->color(0xE8E6E200);
    bar_->slider(RaisedBox);
    bar_->linesize(1);
    bar_->clear_visible_focus();
    end();
    // The window manager leaves an override window alone, so it gets no title bar and stays where
    // Open puts it.
    set_override();
    box(FL_NO_BOX);
    clear_visible_focus();
}

void ComboPopup::Open(int x, int y, int w, int rows, int itemHeight, int chosen) {
    rows_ = rows;
    itemHeight_ = itemHeight;
    const int t = LinePx();
    resize(x, y, w, rows * itemHeight + 2 * t);
    bar_->resize(w - t - Px(16), t, Px(16), h() - 2 * t);
    if (Count() > rows) bar_->show();
    else bar_->hide();
    // As the Windows list does: the same row picks the same item again.
    const bool onPage = chosen >= top_ && chosen < top_ + rows;
    highlight_ = chosen;
    // top_ survives from the last opening. With 20 items, 8 rows and top_ 0, chosen 5 keeps the
    // page, while chosen 17 asks for top 17, which ScrollTo limits to 12. No choice (-1) is never
    // on the page and shows the start.
    ScrollTo(onPage ? top_ : std::max(chosen, 0));
    draggingBar_ = false;
    show();
    Fl::grab(this);
}

void ComboPopup::Close(bool pick) {
    // Also -1 when a pick is asked for with nothing highlighted. closed_ runs last, so the grab is
    // gone and the window hidden by the time the owner acts on the pick.
    int chosen = pick ? highlight_ : -1;
    if (Fl::grab() == this) Fl::grab(nullptr);
    hide();
    closed_(chosen);
}

int ComboPopup::RowAt(int y) const {
    const int t = LinePx();
    if (y < t || y >= h() - t) return -1;
    // An item index, not a row on the page: with a line of 1, items 15 high and top_ 4, y 40 gives
    // 4 + 39 / 15 = 6. The blank space below the last item gives -1.
    int row = top_ + (y - t) / itemHeight_;
    return row < Count() ? row : -1;
}

void ComboPopup::ScrollTo(int top) {
    // The inner max keeps the upper limit at 0 when the items do not fill the page; std::clamp
    // needs limits in order.
    top_ = std::clamp(top, 0, std::max(0, Count() - rows_));
    SyncScrollbar();
    redraw();
}

void ComboPopup::SyncScrollbar() { bar_->value(top_, rows_, 0, Count()); }

void ComboPopup::MoveHighlight(int to) {
    if (Count() == 0) return;
    // Scrolls only as far as needed: from top_ 0 with 8 rows, item 9 makes top_ 2 and lands in the
    // last row.
    to = std::clamp(to, 0, Count() - 1);
    if (to < top_) ScrollTo(to);
    else if (to >= top_ + rows_) ScrollTo(to - rows_ + 1);
    if (to != highlight_) {
        highlight_ = to;
        redraw();
    }
}

void ComboPopup::Scrolled(Fl_Widget* bar, void* data) {
    auto* popup = static_cast<ComboPopup*>(data);
    popup->top_ = static_cast<Fl_Scrollbar*>(bar)->value();
    popup->redraw();
}

void ComboPopup::draw() {
    const std::vector<std::string>& items = items_;
    const int t = LinePx();
    int listWidth = w() - 2 * t - (bar_->visible() ? bar_->w() : 0);
    DrawFrame(0, 0, w(), h(), look::Frame, look::Frame);
    UseFont(FontFace(list_.GetFont()), FontSize(list_.GetFont()));
    for (int row = 0; row < rows_; ++row) {
        int index = top_ + row;
        int y = t + row * itemHeight_;
        bool lit = index == highlight_ && index < static_cast<int>(items.size());
        fl_color(lit ? look::Selection : look::Window);
        fl_rectf(t, y, listWidth, itemHeight_);
        // Rows past the last item are still filled above, so nothing old shows there.
        if (index >= static_cast<int>(items.size())) continue;
        fl_color(lit ? look::SelectionText : ToFlColor(list_.GetFont().FontColor));
        DrawTextIn(items[index], Px(3), y, listWidth - Px(4), itemHeight_, FL_ALIGN_LEFT);
    }
    if (bar_->visible()) draw_child(*bar_);
}

int ComboPopup::handle(int event) {
    int ex = Fl::event_x(), ey = Fl::event_y();
    const int t = LinePx();
    int listWidth = w() - 2 * t - (bar_->visible() ? bar_->w() : 0);
    bool inList = ex >= t && ex < t + listWidth && ey >= t && ey < h() - t;
    switch (event) {
    case FL_PUSH:
        // Under the grab, presses outside the window arrive here too, with coordinates beyond its
        // box.
        if (ex < 0 || ey < 0 || ex >= w() || ey >= h()) {
            Close(false);  // a click elsewhere closes the list and is spent
            return 1;
        }
        if (bar_->visible() && Fl::event_inside(bar_)) {
            // From here until the release the bar gets the drags, even when the pointer leaves it.
            draggingBar_ = true;
            return bar_->handle(event);
        }
        if (inList && RowAt(ey) >= 0) MoveHighlight(RowAt(ey));
        return 1;
    case FL_DRAG:
        if (draggingBar_) return bar_->handle(event);
        // Each drag event above or below the list moves one item past the page: with top_ 4 and 8
        // rows, upwards to 3 at most, downwards to 12 at least. MoveHighlight stops at the ends.
        if (ey < t) MoveHighlight(highlight_ < 0 ? top_ : std::min(highlight_, top_) - 1);
        else if (ey >= h() - t) MoveHighlight(std::max(highlight_, top_ + rows_ - 1) + 1);
        else if (inList && RowAt(ey) >= 0) MoveHighlight(RowAt(ey));
        return 1;
    case FL_MOVE:
        if (inList && RowAt(ey) >= 0) MoveHighlight(RowAt(ey));
        return 1;
    case FL_RELEASE:
        if (draggingBar_) {
            draggingBar_ = false;
            return bar_->handle(event);
        }
        // A release off the rows leaves the popup open.
        if (inList && RowAt(ey) >= 0) {
            highlight_ = RowAt(ey);
            Close(true);
        }
        return 1;
    case FL_MOUSEWHEEL:
        ScrollTo(top_ + 3 * Fl::event_dy());
        return 1;
    case FL_KEYBOARD: {
        int key = Fl::event_key();
        switch (key) {
        case FL_Escape: Close(false); break;
        case FL_Enter: case FL_KP_Enter: case FL_Tab: Close(true); break;
        case FL_F + 4: Close(true); break;
        default:
            // A page step is one less than the rows shown, 7 of 8, so one item stays in view.
            if (std::optional<ListKey> step = StepKey(key, false))
                MoveHighlight(ListKeyTarget(*step, highlight_, Count(), rows_ - 1));
            break;
        }
        return 1;
    }
    case FL_SHORTCUT:
    case FL_KEYUP:
        return 1;
    default:
        return Fl_Double_Window::handle(event);
    }
}

}  // namespace fw::fltk
