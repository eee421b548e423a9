#pragma once
// What every FLTK control peer shares: its model, its widget, its place on
// the form's window (FLTK positions children relative to the window, the
// models relative to their parents), visibility and enabled state, and the
// focus door for presses and native focus changes.
#include <FL/Fl_Widget.H>

#include <functional>

#include "framework/base/Geometry.h"
#include "framework/ui/Control.h"

namespace fw::fltk {

class FormPeer;

// The widget's way back to its peer; cleared when the peer goes, so a
// widget whose model is gone (awaiting deletion) ignores events.
template <typename Peer>
struct PeerLink {
    Peer* peer = nullptr;
};

class ControlPeerBase : public ControlPeer {
public:
    ControlPeerBase(Control& control, FormPeer& form);
    ~ControlPeerBase() override;
    ControlPeerBase(const ControlPeerBase&) = delete;
    ControlPeerBase& operator=(const ControlPeerBase&) = delete;

    Control& Model() const { return control_; }
    Fl_Widget* Widget() const { return widget_; }
    FormPeer* Form() const { return form_; }
    // The form's peer went first: forget the widget (its window deletes it).
    void FormGone();

    // Geometry, visibility and enabled state, then the kind's own state.
    void Sync() final;
    // Places the widget (and, for containers, its children) again.
    void SyncGeometry();

    // True when the model's focus is on this control.
    bool IsActive() const;

    // The focus door for a mouse press on this control: true when the press
    // may go on. A press is dropped when the focus did not move (the leaving
    // control's OnExit raised) or when a modal loop ran meanwhile (a message
    // box took the mouse; the rest of the gesture went to it).
    bool PressFocus();
    // FLTK gave this widget the keyboard focus without the model asking: the
    // model follows through the door, after the current event.
    void NativeFocus();
    // The focus came by Tab (an edit field then selects its text).
    virtual void FocusedByKeyboard() {}

protected:
    // The kind makes its widget in its constructor and passes it here, with
    // the link to clear when the peer goes.
    template <typename Peer>
    void SetWidget(Fl_Widget* widget, PeerLink<Peer>& link, Peer* self) {
        link.peer = self;
        linkClear_ = [&link] { link.peer = nullptr; };
        Attach(widget);
    }
    // The widget's box in window coordinates; kinds that size themselves
    // (labels) or align (status bars) override it.
    virtual Rect LayoutRect() const;
    virtual void SyncKind() {}
    // The model's box in window coordinates.
    Rect WindowRect() const;

private:
    void Attach(Fl_Widget* widget);
    static void DeferredFocus(void* data);

    std::function<void()> linkClear_;
    Control& control_;
    FormPeer* form_;
    Fl_Widget* widget_ = nullptr;
};

}  // namespace fw::fltk
