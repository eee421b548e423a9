#pragma once
// A drop-down list (selection only): a white sunken box with the selected
// text and an arrow button; a click opens a popup list of 8 rows with a
// scrollbar. A click on a row or Enter picks (fw::user::Pick), Escape or a
// click elsewhere closes it without a pick. On the closed list the arrow,
// Home, End and page keys pick the neighbouring item, and a printable key
// the next item starting with its character, as on Windows. Ctrl+F, in
// the list or anywhere in its window, opens a find box for names that
// contain a text; F3 finds the next again. Every move is a user pick.
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

#include "framework/fltk/ComboPopup.h"
#include "framework/fltk/ControlPeerBase.h"
#include "framework/fltk/ListFindBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ListKeys.h"

namespace fw::fltk {

class ComboBoxWidget : public PeerWidget<Fl_Widget> {
public:
    ComboBoxWidget();
    void draw() override;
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

protected:
    void SyncKind() override;

private:
    void PopupClosed(int pick);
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
