#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FormPeer.h"

#include <FL/Fl.H>

#include <time.h>

#include <algorithm>

#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Peers.h"
#include "framework/fltk/WindowManagerFrame.h"
#include "framework/system/Encoding.h"
#include "framework/ui/UserInput.h"

namespace fw::fltk {

namespace {

// Seconds on the monotonic clock (<chrono> cannot be compiled with the
// CP932 execution character set).
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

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
    resizable(nullptr);
    callback(WindowCallback);
}

int FormWindow::handle(int event) {
    if (!peer) return Fl_Double_Window::handle(event);
    switch (event) {
    case FL_FOCUS:
    case FL_KEYBOARD:
        return peer->HandleWindowEvent(event);
    default:
        return Fl_Double_Window::handle(event);
    }
}

void FormWindow::resize(int x, int y, int w, int h) {
    Fl_Double_Window::resize(x, y, w, h);
    if (peer) peer->WindowResized();
}

FormPeer::FormPeer(Form& form) : form_(form), knownFrame_(ExpectedFrame(form.Border())) {
    LivePeers().push_back(this);
    Fl_Group::current(nullptr);
    window_ = new FormWindow(std::max(1, form.Width()), std::max(1, form.Height()));
    window_->peer = this;
    window_->xclass("vokta");
}

FormPeer::~FormPeer() {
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
    BuildChildren(form_);
}

void FormPeer::BuildChildren(Control& parent) {
    for (Control* child : parent.Children()) {
        Fl_Group::current(nullptr);
        std::unique_ptr<ControlPeerBase> peer = MakePeer(*child, *this);
        if (!peer) continue;
        ControlPeerBase* raw = peer.get();
        child->SetPeer(std::move(peer));
        raw->Sync();
        BuildChildren(*child);
    }
    Fl_Group::current(nullptr);
}

void FormPeer::DestroyWindow() {
    if (!window_) return;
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
    if (!window_->label() || caption != window_->label()) window_->copy_label(caption.c_str());
    SyncGeometry();
    ApplyFocus();
}

void FormPeer::SyncGeometry() {
    // Without a window manager the frame is empty and the client area is the
    // outer box.
    Rect client = ClientBox(form_.Bounds(), Frame());
    int x = client.Left, y = client.Top;
    int w = std::max(1, client.Width), h = std::max(1, client.Height);
    syncingGeometry_ = true;
    if (window_->x() != x || window_->y() != y || window_->w() != w || window_->h() != h)
        window_->resize(x, y, w, h);
    if (form_.Border() == FormBorder::Dialog) window_->size_range(w, h, w, h);
    else window_->size_range(std::min(w, 120), std::min(h, 60));
    syncingGeometry_ = false;
}

void FormPeer::WindowResized() {
    Relayout();
    if (syncingGeometry_ || !window_->shown()) return;
    FrameExtents frame = Frame();
    bool settling = Now() < settledAt_ && WindowManagerRunning();
    if (!(frame == knownFrame_) || settling) {
        // The window manager has just framed or placed the window: the
        // model's placement is applied again, with the frame it reports.
        Size before = knownFrame_.Total();
        knownFrame_ = frame;
        if (WindowManagerRunning()) RememberFrame(form_.Border(), frame);
        form_.FrameChanged(before);
        // Framed and where the model wants it: what comes next is the user's.
        Rect client{window_->x(), window_->y(), window_->w(), window_->h()};
        if (ReadFrame(window_) && client == ClientBox(form_.Bounds(), frame)) settledAt_ = 0;
        SyncGeometry();
        return;
    }
    fw::user::FrameMoved(form_, OuterBox({window_->x(), window_->y(), window_->w(), window_->h()}, frame));
}

void FormPeer::Relayout() {
    for (ControlPeerBase* peer : peers_)
        if (peer->Model().GetAlign() != Align::None) peer->SyncGeometry();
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
        settledAt_ = Now() + 1.0;
        window_->show();
    }
    ApplyFocus(true);
}

void FormPeer::Unmap() {
    if (window_ && window_->shown()) window_->hide();
}

void FormPeer::ApplyFocus(bool force) {
    if (!window_ || !window_->shown() || Fl::grab()) return;
    if (Fl::modal() && Fl::modal() != window_) return;
    ControlPeerBase* active = PeerOf(form_.ActiveControl());
    Fl_Widget* target = active ? active->Widget() : nullptr;
    Fl_Widget* current = Fl::focus();
    if (current && !window_->contains(current) && !force) return;
    if (force) TakeKeyboardFocus(window_);
    if (target && current == target) return;
    if (target && target->visible_r() && target->active_r()) target->take_focus();
    else if (current != window_) Fl::focus(window_);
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
