#pragma once
// The dropped list of a drop-down list (ComboBoxPeer): a borderless window
// over everything that holds the grab while it is open, with a row for
// each item and a scrollbar when there are more items than rows. The
// mouse and the keys move its highlight; a click on a row, Enter or Tab
// closes it with a pick, Escape or a click elsewhere without one.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scrollbar.H>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/ComboBox.h"
#include "framework/ui/ListKeys.h"

namespace fw::fltk {

// The list step of a key; Left and Right step only the closed list.
std::optional<ListKey> StepKey(int key, bool closed);

class ComboPopup : public Fl_Double_Window {
public:
    // items are the list's texts in UTF-8, drawn in list's font; closed is
    // told the row picked, or -1, each time the popup closes.
    ComboPopup(const ComboBox& list, const std::vector<std::string>& items, std::function<void(int)> closed);
    void draw() override;
    int handle(int event) override;

    // Opens below or above the list's box at x, y on the screen, with chosen
    // highlighted: in the row it had when it was on the page shown last,
    // else at the top where it can.
    void Open(int x, int y, int w, int rows, int itemHeight, int chosen);
    // Hides the popup; with pick, then picks the highlighted row.
    void Close(bool pick);

private:
    int Count() const { return static_cast<int>(items_.size()); }
    int RowAt(int y) const;
    void MoveHighlight(int to);
    void ScrollTo(int top);
    void SyncScrollbar();
    static void Scrolled(Fl_Widget* bar, void* data);

    const ComboBox& list_;
    const std::vector<std::string>& items_;
    std::function<void(int)> closed_;
    Fl_Scrollbar* bar_;
    int rows_ = 8;
    int itemHeight_ = 15;
    bool draggingBar_ = false;
    int highlight_ = -1;  // the row the mouse or the keys are on
    int top_ = 0;         // the item in the first row
};

}  // namespace fw::fltk
