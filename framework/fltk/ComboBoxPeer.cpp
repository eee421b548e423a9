#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ComboBoxPeer.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "framework/fltk/FormPeer.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/system/Encoding.h"
#include "framework/ui/Form.h"
#include "framework/ui/ListSearch.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

ComboBoxWidget::ComboBoxWidget() : PeerWidget(0, 0, 10, 10) {
    box(SunkenBox);
    color(look::Window);
    set_visible_focus();
}

void ComboBoxWidget::draw() {
    // Without a peer there is no model to ask, so just an empty box is drawn.
    if (peer) static_cast<ComboBoxPeer*>(peer)->Draw();
    else draw_box(SunkenBox, look::Face);
}

ComboBoxPeer::~ComboBoxPeer() {
    if (find_) {
        find_->hide();
        // FLTK puts off the deletion until its event loop is back in control, so a window may be
        // deleted while one of its own events is still running.
        Fl::delete_widget(find_);
    }
    if (popup_) {
        // The grab has to go before the popup does, or FLTK would keep sending events to a dying
        // window.
        if (Fl::grab() == popup_) Fl::grab(nullptr);
        popup_->hide();
        Fl::delete_widget(popup_);
    }
}

// RowAt() divides by the row height, so a model height of zero or less is replaced by 15 before
// scaling.
int ComboBoxPeer::ItemHeight() const { return Px(model_.ItemHeight() > 0 ? model_.ItemHeight() : 15); }

// The popup stays allocated after it closes, so the pointer alone does not tell whether it is
// open.
bool ComboBoxPeer::PopupOpen() const { return popup_ && popup_->shown(); }

void ComboBoxPeer::Draw() {
    Fl_Widget& w = *widget_;
    int X = w.x(), Y = w.y(), W = w.w(), H = w.h();
    bool enabled = w.active_r() != 0;
    bool open = PopupOpen();
    fl_draw_box(SunkenBox, X, Y, W, H, enabled ? look::Window : look::Face);

    // The arrow button inside the right edge.
    const int t = LinePx(), edge = 2 * t;
    // In a very narrow box the button shrinks to the room inside the frame.
    int bw = std::min(Px(ButtonWidth), W - 2 * edge), bh = H - 2 * edge;
    int bx = X + W - edge - bw, by = Y + edge;
    if (open) {
        fl_color(look::Face);
        fl_rectf(bx, by, bw, bh);
        DrawFrame(bx, by, bw, bh, look::Shadow, look::Shadow);
    } else {
        fl_draw_box(RaisedBox, bx, by, bw, bh, look::Face);
    }
    int shift = open ? t : 0;
    if (enabled) {
        DrawDownArrow(bx + shift, by + shift, bw, bh, look::WindowText);
    } else {
        // The light arrow goes first, one line right and down, and the dark one over it; together
        // they look embossed.
        DrawDownArrow(bx + t, by + t, bw, bh, look::Highlight);
        DrawDownArrow(bx, by, bw, bh, look::Shadow);
    }

    // The selected item's text; highlighted while the list has the focus.
    int tx = X + edge, ty = Y + edge, tw = W - 2 * edge - bw, th = H - 2 * edge;
    // Where Px() leaves numbers unchanged and LinePx() is 1, a box 100 wide has tw = 100 - 4 - 16
    // = 80. The text then starts at 5 with 76 of room and ends at 81, just before the button at
    // 82.
    const int textIndent = Px(3), textRoom = tw - Px(4);
    int index = model_.ItemIndex();
    const std::string empty;
    // The index is negative without a selection, and it can lie past the copy while the model has
    // changed but not yet been synced; both draw as empty text.
    const std::string& text = index >= 0 && index < static_cast<int>(utf8_.size()) ? utf8_[index] : empty;
    UseFont(FontFace(model_.GetFont()), FontSize(model_.GetFont()));
    bool focused = Fl::focus() == widget_ && !open && enabled;
    if (focused) {
        fl_color(look::Selection);
        fl_rectf(tx + t, ty + t, tw - 2 * t, th - 2 * t);
        fl_color(look::SelectionText);
        DrawTextIn(text, tx + textIndent, ty, textRoom, th, FL_ALIGN_LEFT);
        DrawFocusRect(tx + t, ty + t, tw - 2 * t, th - 2 * t, fl_rgb_color(0xF5, 0xDB, 0x95));
    } else if (enabled) {
        fl_color(ToFlColor(model_.GetFont().FontColor));
        DrawTextIn(text, tx + textIndent, ty, textRoom, th, FL_ALIGN_LEFT);
    } else {
        fl_color(look::GrayText);
        DrawTextIn(text, tx + textIndent, ty, textRoom, th, FL_ALIGN_LEFT);
    }
}

int ComboBoxPeer::Handle(int event) {
    switch (event) {
    case FL_PUSH:
        if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
        // A refused focus uses up the press, and the list stays closed.
        if (!PressFocus()) return 1;
        if (PopupOpen()) popup_->Close(false);
        else OpenPopup();
        return 1;
    case FL_FOCUS:
        NativeFocus();
        widget_->redraw();
        return 1;
    case FL_UNFOCUS:
        widget_->redraw();
        return 1;
    case FL_ENTER:
    case FL_LEAVE:
        return 1;
    case FL_MOUSEWHEEL:
        // Without the focus the wheel is left to others, so scrolling past the box does not change
        // its selection.
        if (Fl::focus() != widget_ || Fl::event_dy() == 0) return 0;
        PickStep(Fl::event_dy() > 0 ? ListKey::Next : ListKey::Previous);
        return 1;
    case FL_KEYBOARD: {
        int key = Fl::event_key();
        int state = Fl::event_state();
        if (TabKey()) return 1;
        if (FindKey(key, state)) return 1;
        if (key == FL_F + 4 || ((state & FL_ALT) && (key == FL_Down || key == FL_Up))) {
            OpenPopup();
            return 1;
        }
        // This test comes after the find and open keys because Ctrl+F and Alt+Down carry modifiers
        // themselves. Any other key with Ctrl, Alt or Meta is neither a step nor typed text.
        if (state & (FL_CTRL | FL_ALT | FL_META)) return 0;
        std::optional<ListKey> step = StepKey(key, true);
        if (!step) return TypeAhead() ? 1 : 0;
        PickStep(*step);
        return 1;
    }
    case FL_SHORTCUT:
        return FindKey(Fl::event_key(), Fl::event_state()) ? 1 : 0;
    default:
        return 0;
    }
}

// A step on the closed list picks the item it lands on.
void ComboBoxPeer::PickStep(ListKey key) {
    int current = model_.ItemIndex();
    int to = ListKeyTarget(key, current, static_cast<int>(model_.Items().size()), PopupRows - 1);
    // A step that lands on the current item, or nowhere, reports no pick.
    if (to >= 0 && to != current) fw::user::Pick(model_, to);
}

// A printable key picks the next item starting with its character.
bool ComboBoxPeer::TypeAhead() {
    const char* typed = Fl::event_text();
    // Control characters and Delete are not text. The cast keeps UTF-8 lead bytes out of this
    // test: 0xC3 would be -61 as a signed char and so count as below 0x20.
    if (!typed || static_cast<unsigned char>(typed[0]) < 0x20 || typed[0] == 0x7F) return false;
    // The items are in CP932, where a character can take two bytes, so the search is given a whole
    // character in that encoding.
    String character = FirstCharacter(Utf8ToCp932(typed));
    int to = NextStartingWith(model_.Items(), model_.ItemIndex(), character);
    if (to >= 0 && to != model_.ItemIndex()) fw::user::Pick(model_, to);
    // The key counts as used even when no item matches.
    return true;
}

bool ComboBoxPeer::FindKey(int key, int state) {
    // Shift is left out of the mask, so Ctrl+Shift+F opens the find box too.
    if (key == 'f' && (state & (FL_CTRL | FL_ALT | FL_META)) == FL_CTRL) {
        OpenFind();
        return true;
    }
    if (key == FL_F + 3 && !(state & (FL_CTRL | FL_ALT | FL_META))) {
        // F3 needs an earlier search text; without one it opens the find box instead.
        if (find_ && !find_->LastText().empty()) FindNext(find_->LastText());
        else OpenFind();
        return true;
    }
    return false;
}

// The find box opens below the list's box, over the empty space there.
void ComboBoxPeer::OpenFind() {
    Fl_Window* window = widget_->window();
    if (!window || !widget_->active_r()) return;
    // An open popup holds the grab and would take the input meant for the find box.
    if (PopupOpen()) popup_->Close(false);
    if (!find_) {
        // A new FLTK widget joins the current group, so that is cleared to keep the find box a
        // window of its own.
        Fl_Group::current(nullptr);
        find_ = new ListFindBox([this](const String& text) { FindNext(text); },
                                [this] { if (Form()) Form()->ApplyFocus(true); });
    }
    // Room for a title bar between the list and the box.
    find_->Open(window->x_root() + widget_->x(), window->y_root() + widget_->y() + widget_->h() + Px(32));
}

void ComboBoxPeer::FindNext(const String& text) {
    int to = NextContaining(model_.Items(), model_.ItemIndex(), text);
    // No match beeps; a search that comes back to the current item is silent and picks nothing.
    if (to < 0) fl_beep();
    else if (to != model_.ItemIndex()) fw::user::Pick(model_, to);
}

void ComboBoxPeer::OpenPopup() {
    if (PopupOpen() || !widget_->window()) return;
    if (!popup_) popup_ = new ComboPopup(model_, utf8_, [this](int pick) { PopupClosed(pick); });
    int count = static_cast<int>(utf8_.size());
    int rows = std::clamp(count, 1, PopupRows);
    int height = rows * ItemHeight() + 2 * LinePx();
    Fl_Window* window = widget_->window();
    int x = window->x_root() + widget_->x();
    int y = window->y_root() + widget_->y() + widget_->h();
    if (y + height > Fl::y() + Fl::h()) y = window->y_root() + widget_->y() - height;
    popup_->Open(x, y, widget_->w(), rows, ItemHeight(), model_.ItemIndex());
    widget_->redraw();
}

void ComboBoxPeer::PopupClosed(int pick) {
    widget_->redraw();
    // The grab has ended: the keyboard goes back to the form's window.
    if (Form()) Form()->ApplyFocus(true);
    // Picking the item that is already selected is reported too, unlike a step on the closed list.
    if (pick >= 0) fw::user::Pick(model_, pick);
}

// Entry i of cached_ and utf8_ belongs to item i of the model. Comparing with cached_ means that
// unchanged texts need not be converted again at each sync.
void ComboBoxPeer::SyncItems() {
    const std::vector<String>& items = model_.Items();
    bool changed = items.size() != cached_.size();
    if (changed) {
        cached_.resize(items.size());
        utf8_.resize(items.size());
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (cached_[i] == items[i] && !(changed && items[i].empty())) continue;
        cached_[i] = items[i];
        utf8_[i] = Cp932ToUtf8(items[i]);
        changed = true;
    }
    // The popup's highlight and scroll position are indexes into the old items, so a change closes
    // it without a pick.
    if (changed && PopupOpen()) popup_->Close(false);
}

void ComboBoxPeer::SyncKind() { SyncItems(); }

}  // namespace fw::fltk
