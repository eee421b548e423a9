#pragma once
// A form's window. The model decides size, position, caption and focus; the
// window follows in Sync. The user's frame moves and resizes go back to the
// model through the door (fw::user::FrameMoved), the close box through
// fw::user::CloseBox.
#include <FL/Fl_Double_Window.H>

#include <vector>

#include "framework/fltk/ControlPeerBase.h"
#include "framework/ui/Form.h"
#include "framework/ui/WindowFrame.h"

namespace fw::fltk {

class FormPeer;

class FormWindow : public Fl_Double_Window {
public:
    FormWindow(int w, int h);
    int handle(int event) override;
    void resize(int x, int y, int w, int h) override;

    FormPeer* peer = nullptr;  // cleared when the peer goes
};

class FormPeer : public ControlPeer {
public:
    explicit FormPeer(Form& form);
    ~FormPeer() override;

    // The peer of the shown form that has (or last had) the keyboard.
    static FormPeer* Focused();
    static bool Alive(const FormPeer* peer);

    Form& Model() const { return form_; }
    FormWindow* Window() const { return window_; }
    Fl_Group* ClientGroup() const { return window_; }

    void Sync() override;
    // Makes the peers of every control on the form (once).
    void Build();
    // The window is destroyed with its form.
    void DestroyWindow();
    // Maps the window; modal windows are made modal first.
    void Map(bool modal);
    void Unmap();

    // What the window manager puts around the client area: as read from
    // the window once it is framed, else as expected.
    FrameExtents Frame() const;
    // Puts FLTK's keyboard focus on the model's active control; force also
    // takes it from another window of ours.
    void ApplyFocus(bool force = false);
    // The status bar and other aligned controls after a client-size change.
    void Relayout();

    void AddPeer(ControlPeerBase* peer) { peers_.push_back(peer); }
    void RemovePeer(ControlPeerBase* peer);
    ControlPeerBase* PeerOf(const Control* control) const;

    // When the current key event is Tab or Shift+Tab (no Ctrl, Alt or
    // Meta), moves the focus in the model's keyboard order and returns true.
    bool TabKey();

    // FormWindow's events.
    int HandleWindowEvent(int event);
    void WindowResized();
    void CloseBox();

private:
    void BuildChildren(Control& parent);
    void KeyboardTab(bool forward);
    void SyncGeometry();

    Form& form_;
    FormWindow* window_ = nullptr;
    std::vector<ControlPeerBase*> peers_;
    bool syncingGeometry_ = false;
    FrameExtents knownFrame_;
    // While a window manager frames and places a newly mapped window, its
    // configure events are its own doing, not the user's: until the window
    // is framed where the model wants it (or a second has passed), the
    // model's placement is applied again instead of taken from the window.
    double settledAt_ = 0;  // monotonic seconds
};

}  // namespace fw::fltk
