#pragma once
// The find box of a drop-down list: a small window with a text field (a
// real FLTK input, so the input method works there) and 次を検索. Enter,
// F3 or the button asks for the next item containing the text; Escape or
// the close box closes it. It stays above its owner without blocking it.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>

#include <functional>

#include "framework/base/Text.h"

namespace fw::fltk {

class ListFindBox : public Fl_Double_Window {
public:
    // findNext gets the text in CP932; closed runs after the box closed.
    ListFindBox(std::function<void(const String&)> findNext, std::function<void()> closed);

    // Shows the box at (x, y) of the screen with its text selected.
    void Open(int x, int y);
    void Close();
    // The text last asked for; "" before the first search.
    const String& LastText() const { return lastText_; }
    void FindNext();

    int handle(int event) override;

private:
    std::function<void(const String&)> findNext_;
    std::function<void()> closed_;
    Fl_Input* input_;
    String lastText_;
};

}  // namespace fw::fltk
