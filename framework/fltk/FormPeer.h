#pragma once
// A form's window. The model decides size, position, caption and focus; the
// window follows in Sync. The user's frame moves and resizes go back to the
// model through the door (fw::user::FrameMoved), the close box through
// fw::user::CloseBox.
#include <FL/Fl_Double_Window.H>

#include <optional>
#include <string>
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
    void flush() override;
    void hide() override;

    // Gives the window the X keyboard focus (see KeyboardFocus.h). A window
    // just shown takes it once it has drawn, when it is viewable for sure:
    // asking the X server before that would hold up its first frame.
    void TakeKeyboardFocus();

    FormPeer* peer = nullptr;  // cleared when the peer goes

private:
    // A drop on a form with OnDrop: FLTK asks the window to take it (XDND),
    // then hands over what was dropped as a paste event to the widget that
    // took the release, this window.
    int HandleDrop(int event);

    bool dropping_ = false;           // from a release taken to its paste
    bool drawn_ = false;              // since it was last shown
    bool focusWhenDrawn_ = false;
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
    // Every control where the model has it, after the window's size changed.
    void Relayout();

    void AddPeer(ControlPeerBase* peer) { peers_.push_back(peer); }
    void RemovePeer(ControlPeerBase* peer);
    ControlPeerBase* PeerOf(const Control* control) const;

    // When the current key event is Tab or Shift+Tab (no Ctrl, Alt or
    // Meta), moves the focus in the model's keyboard order and returns true.
    bool TabKey();

    // What was dropped, as the drop's text; the form's OnDrop has it once
    // the current event is done (the drag's source is then told the drop
    // is over, whatever the handler shows meanwhile).
    void Dropped(const std::string& utf8);

    // FormWindow's events.
    int HandleWindowEvent(int event);
    void WindowResized();
    void CloseBox();

private:
    void KeyboardTab(bool forward);
    void SyncGeometry();
    Rect WindowClient() const;
    void Reframed(const FrameExtents& frame);
    void PlaceAsRequested();
    void RequestPlacement(const Rect& client);
    void ForgetPlacementRequest();
    void MeasureOnceMapped();
    static void PlacementRequestTimedOut(void* peer);
    static void DeliverDrop(void* peer);

    Form& form_;
    FormWindow* window_ = nullptr;
    std::vector<ControlPeerBase*> peers_;
    bool syncingGeometry_ = false;
    FrameExtents knownFrame_;
    // The client box the program last asked for and has not yet seen the
    // window take. A window manager answers such a request in steps of its
    // own (framing, placing, applying requests it holds), and each step
    // comes as a configure event: until the window shows the request, or it
    // times out, those are not the user's moves. The request is repeated a
    // few times for a manager that placed the window its own way meanwhile;
    // at the time-out, where the window is counts.
    struct PlacementRequest {
        Rect Client;
        int RepeatsLeft = 0;
    };
    std::optional<PlacementRequest> request_;
    std::optional<Drop> drop_;  // dropped, not yet delivered
};

}  // namespace fw::fltk
