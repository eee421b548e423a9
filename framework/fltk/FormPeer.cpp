#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FormPeer.h"

#include <FL/Fl.H>

#include <algorithm>

#include "framework/fltk/InputMethod.h"
#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Peers.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/WindowIcons.h"
#include "framework/fltk/WindowManagerFrame.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/system/Encoding.h"
#include "framework/ui/DroppedText.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

// How long a placement request waits for the window manager, and how often
// it is repeated meanwhile.
constexpr double kPlacementWait = 3.0;
constexpr int kPlacementRepeats = 3;

std::vector<FormPeer*>& LivePeers() {
    static std::vector<FormPeer*> peers;
    return peers;
}

void WindowCallback(Fl_Widget* widget, void*) {
    // Escape reaches a window's callback in FLTK; a Windows form ignores it.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    if (FormPeer* peer = static_cast<FormWindow*>(widget)->peer) peer->CloseBox();
}

}  // namespace

FormWindow::FormWindow(int w, int h) : Fl_Double_Window(w, h) {
    end();
    force_position(1);
    box(FL_FLAT_BOX);
    color(look::Face);
    // FLTK pins a window that has no resizable widget to its new size each
    // time the program resizes it, and a window manager then takes its
    // resize handles away for a moment, which changes the frame. The window
    // counts as resizable; what FLTK does to the controls as it resizes is
    // undone at once (FormPeer::Relayout).
    resizable(this);
    callback(WindowCallback);
}

int FormWindow::handle(int event) {
    if (!peer) return Fl_Double_Window::handle(event);
    switch (event) {
    case FL_FOCUS:
    case FL_KEYBOARD:
        return peer->HandleWindowEvent(event);
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
    case FL_PASTE:
        return HandleDrop(event);
    default:
        return Fl_Double_Window::handle(event);
    }
}

int FormWindow::HandleDrop(int event) {
    if (event == FL_PASTE) {
        if (!dropping_) return Fl_Double_Window::handle(event);
        dropping_ = false;
        peer->Dropped(std::string(Fl::event_text(), Fl::event_length()));
        return 1;
    }
    if (!peer->Model().OnDrop) return Fl_Double_Window::handle(event);
    // The controls of a window that takes drops never see one; while another
    // window is modal, the drop is refused.
    if (Fl::modal() && Fl::modal() != this) return 0;
    // FLTK gives the release, and then the paste, to the widget below the
    // mouse: the window, not the control it is over.
    if (event != FL_DND_LEAVE) Fl::belowmouse(this);
    dropping_ = event == FL_DND_RELEASE;
    return 1;
}

void FormWindow::resize(int x, int y, int w, int h) {
    Fl_Double_Window::resize(x, y, w, h);
    if (peer) peer->WindowResized();
}

void FormWindow::flush() {
    Fl_Double_Window::flush();
    if (drawn_) return;
    drawn_ = true;
    OpenInputMethodSoon();
    GiveIconsSoon();
    if (focusWhenDrawn_) TakeKeyboardFocusOfViewable(this);
    focusWhenDrawn_ = false;
}

void FormWindow::hide() {
    drawn_ = focusWhenDrawn_ = false;
    Fl_Double_Window::hide();
}

void FormWindow::TakeKeyboardFocus() {
    if (drawn_) fltk::TakeKeyboardFocus(this);
    else focusWhenDrawn_ = true;
}

FormPeer::FormPeer(Form& form) : form_(form), knownFrame_(ExpectedFrame(form.Border())) {
    LivePeers().push_back(this);
    Fl_Group::current(nullptr);
    window_ = new FormWindow(std::max(1, Px(form.Width())), std::max(1, Px(form.Height())));
    window_->peer = this;
    window_->xclass(kWindowClass);
}

FormPeer::~FormPeer() {
    Fl::remove_timeout(DeliverDrop, this);
    std::erase(LivePeers(), this);
    for (ControlPeerBase* peer : peers_) peer->FormGone();
    peers_.clear();
    DestroyWindow();
}

FormPeer* FormPeer::Focused() {
    Fl_Widget* focus = Fl::focus();
    for (FormPeer* peer : LivePeers())
        if (peer->window_ && peer->window_->shown() && focus && peer->window_->contains(focus)) return peer;
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window))
        for (FormPeer* peer : LivePeers())
            if (peer->window_ == window) return peer;
    return nullptr;
}

bool FormPeer::Alive(const FormPeer* peer) {
    return std::find(LivePeers().begin(), LivePeers().end(), peer) != LivePeers().end();
}

void FormPeer::Build() {
    if (!peers_.empty()) return;
    // A widget made while a group is current would join that group.
    Peers().Build(form_, *this, [] { Fl_Group::current(nullptr); });
    Fl_Group::current(nullptr);
}

void FormPeer::DestroyWindow() {
    if (!window_) return;
    ForgetPlacementRequest();
    window_->peer = nullptr;
    window_->hide();
    Fl::delete_widget(window_);
    window_ = nullptr;
}

void FormPeer::RemovePeer(ControlPeerBase* peer) { std::erase(peers_, peer); }

ControlPeerBase* FormPeer::PeerOf(const Control* control) const {
    if (!control) return nullptr;
    for (ControlPeerBase* peer : peers_)
        if (&peer->Model() == control) return peer;
    return nullptr;
}

FrameExtents FormPeer::Frame() const {
    if (!window_ || !window_->shown()) return knownFrame_;
    if (!WindowManagerRunning()) return {};
    return ReadFrame(window_).value_or(knownFrame_);
}

void FormPeer::Sync() {
    if (!window_) return;
    std::string caption = Cp932ToUtf8(form_.Text());
    if (!window_->label() || caption != window_->label()) {
        window_->copy_label(caption.c_str());
        NameWindow(*window_);
    }
    SyncGeometry();
    ApplyFocus();
}

void FormPeer::SyncGeometry() {
    // Without a window manager the frame is empty and the client area is the
    // outer box.
    Rect client = ScreenClientBox(form_.Bounds(), Frame(), ScreenScale());
    client.Width = std::max(1, client.Width);
    client.Height = std::max(1, client.Height);
    syncingGeometry_ = true;
    if (!(WindowClient() == client)) {
        window_->resize(client.Left, client.Top, client.Width, client.Height);
        if (window_->shown()) RequestPlacement(client);
    }
    if (form_.Border() == FormBorder::Dialog) window_->size_range(client.Width, client.Height, client.Width, client.Height);
    else window_->size_range(std::min(client.Width, Px(120)), std::min(client.Height, Px(60)));
    syncingGeometry_ = false;
}

Rect FormPeer::WindowClient() const { return {window_->x(), window_->y(), window_->w(), window_->h()}; }

void FormPeer::WindowResized() {
    Relayout();
    if (syncingGeometry_ || !window_->shown()) return;
    FrameExtents frame = Frame();
    if (!(frame == knownFrame_)) return Reframed(frame);
    if (request_) return PlaceAsRequested();
    fw::user::FrameMoved(form_, FormBounds(WindowClient(), frame, ScreenScale()));
}

// The window manager has framed the window, or framed it anew: the model's
// placement is applied again, with the frame it reports.
void FormPeer::Reframed(const FrameExtents& frame) {
    Size before = ScreenScale().Units(knownFrame_).Total();
    knownFrame_ = frame;
    if (WindowManagerRunning()) RememberFrame(form_.Border(), frame);
    form_.FrameChanged(before);
    SyncGeometry();
}

// A configure event while a request is open: the window has taken it, or
// the window manager is still at work.
void FormPeer::PlaceAsRequested() {
    Rect client = request_->Client;
    if (WindowClient() == client) return ForgetPlacementRequest();
    if (request_->RepeatsLeft == 0) return;
    --request_->RepeatsLeft;
    syncingGeometry_ = true;
    window_->resize(client.Left, client.Top, client.Width, client.Height);
    syncingGeometry_ = false;
}

void FormPeer::RequestPlacement(const Rect& client) {
    ForgetPlacementRequest();
    // Without a window manager the X server moves the window at once.
    if (!WindowManagerRunning()) return;
    request_ = PlacementRequest{client, kPlacementRepeats};
    Fl::add_timeout(kPlacementWait, PlacementRequestTimedOut, this);
}

void FormPeer::ForgetPlacementRequest() {
    request_.reset();
    Fl::remove_timeout(PlacementRequestTimedOut, this);
}

// A window not yet on the screen waits on: a manager too busy to map it has
// not begun to place it.
void FormPeer::PlacementRequestTimedOut(void* data) {
    FormPeer* peer = static_cast<FormPeer*>(data);
    if (!peer->window_ || !peer->window_->shown()) return peer->request_.reset();
    if (!Viewable(peer->window_)) return Fl::repeat_timeout(kPlacementWait, PlacementRequestTimedOut, data);
    peer->request_.reset();
    fw::user::FrameMoved(peer->form_, FormBounds(peer->WindowClient(), peer->Frame(), ScreenScale()));
}

void FormPeer::Relayout() {
    // FLTK has moved the controls with the window's size: they go back to
    // where the model has them.
    for (Control* child : form_.Children())
        if (ControlPeerBase* peer = PeerOf(child)) peer->SyncGeometry();
}

void FormPeer::Map(bool modal) {
    if (!window_) return;
    if (modal && !window_->modal()) {
        if (window_->shown()) window_->hide();
        window_->set_modal();
    } else if (!modal && window_->modal() && !window_->shown()) {
        window_->clear_modal_states();
    }
    Sync();
    if (!window_->shown()) {
        ShowWindow(*window_, form_.Border() == FormBorder::Dialog ? WindowType::Dialog : WindowType::Normal);
        RequestPlacement(WindowClient());
        if (!FacesSetUp()) MeasureOnceMapped();
    }
    ApplyFocus(true);
}

// The first window is mapped before fontconfig has loaded: the window
// manager frames it meanwhile, and what is measured in the faces (the
// labels) is laid out before the first frame.
void FormPeer::MeasureOnceMapped() {
    XFlush(fl_display);
    SetUpFaces();
    Relayout();
}

void FormPeer::Unmap() {
    ForgetPlacementRequest();
    if (window_ && window_->shown()) window_->hide();
}

void FormPeer::ApplyFocus(bool force) {
    if (!window_ || !window_->shown() || Fl::grab()) return;
    if (Fl::modal() && Fl::modal() != window_) return;
    ControlPeerBase* active = PeerOf(form_.ActiveControl());
    Fl_Widget* target = active ? active->Widget() : nullptr;
    Fl_Widget* current = Fl::focus();
    if (current && !window_->contains(current) && !force) return;
    if (force) window_->TakeKeyboardFocus();
    if (target && current == target) return;
    if (target && target->visible_r() && target->active_r()) target->take_focus();
    else if (current != window_) Fl::focus(window_);
}

void FormPeer::Dropped(const std::string& utf8) {
    drop_ = DroppedText(utf8);
    Fl::add_timeout(0.0, DeliverDrop, this);
}

void FormPeer::DeliverDrop(void* data) {
    auto* self = static_cast<FormPeer*>(data);
    if (!self->drop_) return;
    const Drop drop = std::move(*self->drop_);
    self->drop_.reset();
    fw::user::DropOn(self->form_, drop);
}

int FormPeer::HandleWindowEvent(int event) {
    if (event == FL_FOCUS) {
        // The window got the keyboard: it goes to the model's active control.
        ControlPeerBase* active = PeerOf(form_.ActiveControl());
        Fl_Widget* target = active ? active->Widget() : nullptr;
        if (target && target->visible_r() && target->active_r()) target->take_focus();
        return 1;
    }
    // FL_KEYBOARD that the focused control left alone. Keyboard order is the
    // model's; FLTK's own arrow and Tab navigation is not used.
    return TabKey() ? 1 : 0;
}

bool FormPeer::TabKey() {
    int state = Fl::event_state();
    if (Fl::event_key() != FL_Tab || (state & (FL_CTRL | FL_ALT | FL_META))) return false;
    KeyboardTab(!(state & FL_SHIFT));
    return true;
}

void FormPeer::KeyboardTab(bool forward) {
    Control* before = form_.ActiveControl();
    fw::user::Tab(form_, forward);
    if (form_.ActiveControl() == before) return;  // the leaving field's OnExit refused
    if (ControlPeerBase* active = PeerOf(form_.ActiveControl())) active->FocusedByKeyboard();
}

void FormPeer::CloseBox() { fw::user::CloseBox(form_); }

}  // namespace fw::fltk
