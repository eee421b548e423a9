#pragma once
// A drop-down list (selection only): a white sunken box with the selected
// text and an arrow button; a click opens a popup list of 8 rows with a
// scrollbar. A click on a row or Enter picks (fw::user::Pick), Escape or a
// click elsewhere closes it without a pick. On the closed list the arrow,
// Home, End and page keys pick the neighbouring item, and a printable key
// the next item starting with its character, as on Windows. Ctrl+F, in
// the list or anywhere in its window, opens a find box for names that
// contain a text; F3 finds the next again. Every move is a user pick.
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/fltk/ListFindBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ListKeys.h"

namespace fw::fltk {

class ComboBoxPeer;

class ComboBoxWidget : public PeerWidget<Fl_Widget> {
public:
    ComboBoxWidget();
    void draw() override;
};

// The open list: a borderless window over everything, holding the grab.
class ComboPopup : public Fl_Double_Window {
public:
    explicit ComboPopup(ComboBoxPeer& owner);
    void draw() override;
    int handle(int event) override;

    void Open(int x, int y, int w, int rows, int itemHeight);
    // Hides the popup; with pick, then picks the highlighted row.
    void Close(bool pick);

    int Highlight = -1;
    int Top = 0;

private:
    int RowAt(int y) const;
    int Rows() const { return rows_; }
    void MoveHighlight(int to);
    void ScrollTo(int top);
    void SyncScrollbar();
    static void Scrolled(Fl_Widget* bar, void* data);

    ComboBoxPeer& owner_;
    Fl_Scrollbar* bar_;
    int rows_ = 8;
    int itemHeight_ = 15;
    bool draggingBar_ = false;
};

class ComboBoxPeer : public KindPeer<ComboBox, ComboBoxWidget> {
public:
    using KindPeer::KindPeer;
    ~ComboBoxPeer() override;

    static constexpr int PopupRows = 8;
    static constexpr int ButtonWidth = 16;

    ComboBox& List() const { return model_; }
    const std::vector<std::string>& Items() const { return utf8_; }
    bool PopupOpen() const;
    int ItemHeight() const;

    int Handle(int event) override;
    void Draw();
    void OpenPopup();
    void PopupClosed(int pick);

protected:
    void SyncKind() override;

private:
    void PickStep(ListKey key);
    bool TypeAhead();
    // Ctrl+F and F3, in the list or from anywhere in its window.
    bool FindKey(int key, int state);
    void OpenFind();
    void FindNext(const String& text);
    void SyncItems();

    ComboPopup* popup_ = nullptr;
    ListFindBox* find_ = nullptr;
    std::vector<String> cached_;     // the model's items as last seen
    std::vector<std::string> utf8_;  // the same, for display
};

}  // namespace fw::fltk
