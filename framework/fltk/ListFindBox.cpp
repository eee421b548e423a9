#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/ListFindBox.h"

#include <FL/Fl.H>

#include <algorithm>
#include <utility>

#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/system/Encoding.h"
#include "framework/base/Translation.h"

namespace fw::fltk {

namespace {
// Added up, the box is 8 + 110 + 6 + 72 + 8 = 204 wide and 8 + 23 + 8 = 39 high.
constexpr Length Margin{8};
constexpr Length FieldWidth{110};  // the box fits below the list, inside its group
constexpr Length ButtonWidth{72};
constexpr Length RowHeight{23};
constexpr Length Gap{6};
}  // namespace

ListFindBox::ListFindBox(std::function<void(const String&)> findNext, std::function<void()> closed)
    : Fl_Double_Window(Margin + FieldWidth + Gap + ButtonWidth + Margin, Margin + RowHeight + Margin),
      findNext_(std::move(findNext)), closed_(std::move(closed)) {
    box(FL_FLAT_BOX);
    color(look::Face);
    input_ = new Fl_Input(Margin, Margin, FieldWidth, RowHeight);
    input_->box(SunkenBox);
    input_->textfont(GuiFace());
    input_->textsize(GuiSize());
    auto* button = new ClassicButton(Margin + FieldWidth + Gap, Margin, ButtonWidth, RowHeight);
    button->SetText(Cp932ToUtf8(Translate("次を検索")));
    button->callback([](Fl_Widget* w, void*) { static_cast<ListFindBox*>(w->window())->FindNext(); });
    end();
    copy_label(Cp932ToUtf8(Translate("検索")).c_str());
    xclass(kWindowClass);
    set_non_modal();
    callback([](Fl_Widget* w, void*) { static_cast<ListFindBox*>(w)->Close(); });  // the close box
}

void ListFindBox::Open(int x, int y) {
    int left = std::clamp(x, Fl::x(), std::max(Fl::x(), Fl::x() + Fl::w() - w()));
    int top = std::clamp(y, Fl::y(), std::max(Fl::y(), Fl::y() + Fl::h() - h()));
    if (!shown()) position(left, top);
    ShowWindow(*this, WindowType::Dialog);
    TakeKeyboardFocus(this);
    input_->take_focus();
    input_->position(input_->size(), 0);  // the whole text selected, to type over
}

void ListFindBox::Close() {
    // Hidden first, so the callback finds the box already closed.
    hide();
    if (closed_) closed_();
}

void ListFindBox::FindNext() {
    // Remembered even when empty, but an empty text starts no search.
    lastText_ = Utf8ToCp932(input_->value());
    if (!lastText_.empty()) findNext_(lastText_);
}

int ListFindBox::handle(int event) {
    // FLTK offers a key that no widget took as FL_KEYBOARD again as FL_SHORTCUT; both are accepted
    // here.
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
        switch (Fl::event_key()) {
        case FL_Escape:
            Close();
            return 1;
        case FL_Enter:
        case FL_KP_Enter:
        case FL_F + 3:
            FindNext();
            return 1;
        default:
            break;
        }
    }
    return Fl_Double_Window::handle(event);
}

}  // namespace fw::fltk
