#pragma once
// A form's top-level window. The model decides size, position, caption and
// focus; the window follows in Sync. The user's moves and resizes go back to
// the model through fw::user::FrameMoved, the close box through
// fw::user::CloseBox; notifications of the controls reach their peers.
#include "framework/win32/WindowsApi.h"

#include <vector>

#include "framework/ui/Form.h"
#include "framework/ui/Scale.h"
#include "framework/ui/WindowFrame.h"

namespace fw::win32 {

class ControlPeerBase;

class FormPeer : public ControlPeer {
public:
    explicit FormPeer(Form& form);
    ~FormPeer() override;
    FormPeer(const FormPeer&) = delete;
    FormPeer& operator=(const FormPeer&) = delete;

    // The peer whose window is window, if any.
    static FormPeer* OfWindow(HWND window);
    // True when window is a form's window, of this program or another copy.
    static bool IsFormWindow(HWND window);
    // The window styles for a border, and what the frame adds to the client
    // area with them.
    static DWORD Style(FormBorder border);
    static DWORD ExStyle(FormBorder border);
    static DWORD ExStyleOf(const Form& form);
    static FrameExtents Frame(FormBorder border);

    Form& Model() const { return form_; }
    HWND Handle() const { return window_; }
    // The window's scale: its monitor's, as Windows last told it.
    const Scale& Scaling() const { return scale_; }

    void Sync() override;
    // Makes the peers of every control on the form (once).
    void Build();
    void Map();
    void Unmap();
    void DestroyWindow();

    // Puts the keyboard focus on the model's active control when this
    // window is the active one.
    void ApplyFocus();
    // Tab or Shift+Tab: the next control in the model's keyboard order.
    void KeyboardTab(bool forward);
    // Windows moved the focus to control by itself: the model follows
    // through the door once the current message is done.
    void FollowFocusLater(HWND control);

    void AddPeer(ControlPeerBase* peer) { peers_.push_back(peer); }
    void RemovePeer(ControlPeerBase* peer);
    ControlPeerBase* PeerOf(const Control* control) const;

private:
    static void RegisterClassOnce();
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void SyncGeometry();
    // The window's outer box on the screen: the model's client area at the
    // scale, so that a client size set in units is exactly its pixels, with
    // the frame's own pixels around it; and the model's bounds of an outer
    // box on the screen.
    Rect OuterPixels() const;
    Rect BoundsOf(const Rect& pixels) const;
    void FrameChanged();
    void DpiChanged(int dpi, const RECT& suggested);
    ControlPeerBase* PeerOfWindow(HWND window) const;

    Form& form_;
    HWND window_ = nullptr;
    std::vector<ControlPeerBase*> peers_;
    bool syncing_ = false;
    Scale scale_;
};

}  // namespace fw::win32
