#pragma once
// What every FLTK control peer shares: its model, its widget, its place on
// the form's window (FLTK positions children relative to the window, the
// models relative to their parents), visibility, enabled state and font,
// and the focus door for presses and native focus changes.
#include <FL/Fl_Widget.H>

#include <utility>

#include "framework/base/Geometry.h"
#include "framework/ui/Control.h"

namespace fw::fltk {

class ControlPeerBase;
class FormPeer;

// The widget's way back to its peer; cleared when the peer goes, so a
// widget whose model is gone (awaiting deletion) ignores events.
struct PeerLink {
    ControlPeerBase* peer = nullptr;
};

class ControlPeerBase : public ControlPeer {
public:
    ControlPeerBase(Control& control, FormPeer& form);
    ~ControlPeerBase() override;
    ControlPeerBase(const ControlPeerBase&) = delete;
    ControlPeerBase& operator=(const ControlPeerBase&) = delete;

    Control& Model() const { return control_; }
    Fl_Widget* Widget() const { return attached_; }
    FormPeer* Form() const { return form_; }
    // The form's peer went first: forget the widget (its window deletes it).
    void FormGone();

    // Geometry, visibility, enabled state and font, then the kind's own state.
    void Sync() final;
    // Places the widget (and, for containers, its children) again.
    void SyncGeometry();

    // True when the model's focus is on this control.
    bool IsActive() const;

    // An event for the widget, before the widget's own handling: -1 lets
    // the widget handle it. Containers pass no keys to FLTK's navigation.
    virtual int Handle(int event);

    // The focus door for a mouse press on this control: true when the press
    // may go on. When it is lost, FLTK's focus goes back to the model's.
    bool PressFocus();
    // FLTK gave this widget the keyboard focus without the model asking: the
    // model follows through the door, after the current event.
    void NativeFocus();
    // The focus came by Tab (an edit field then selects its text).
    virtual void FocusedByKeyboard() {}

protected:
    // The kind makes its widget in its constructor and passes it here.
    void Attach(Fl_Widget* widget, PeerLink& link);
    // The widget's box on the screen, in the window's pixels; kinds that
    // size themselves (labels) or align (status bars) override it.
    virtual Rect LayoutRect() const;
    virtual void SyncKind() {}
    // The model's box in the window's coordinates, in units.
    Rect WindowRect() const;
    // Tab and Shift+Tab move the focus in the model's keyboard order; true
    // when the current key event was one.
    bool TabKey();

private:
    void SyncFont();
    static void DeferredFocus(void* data);

    Control& control_;
    FormPeer* form_;
    Fl_Widget* attached_ = nullptr;
    PeerLink* link_ = nullptr;
};

// An FLTK widget class W as a control's widget: its events go to the peer
// first.
template <typename W>
class PeerWidget : public W, public PeerLink {
public:
    template <typename... Args>
    explicit PeerWidget(Args&&... args) : W(std::forward<Args>(args)...) {}

    int handle(int event) override {
        if (peer)
            if (int result = peer->Handle(event); result >= 0) return result;
        return W::handle(event);
    }
};

// The peer of one kind of control: its model (of class M) and its widget
// (of class W), made here.
template <typename M, typename W>
class KindPeer : public ControlPeerBase {
public:
    KindPeer(M& model, FormPeer& form) : ControlPeerBase(model, form), model_(model), widget_(new W()) {
        Attach(widget_, *widget_);
    }

protected:
    M& model_;
    W* widget_;
};

}  // namespace fw::fltk
