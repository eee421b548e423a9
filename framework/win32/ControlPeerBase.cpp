#include "framework/win32/ControlPeerBase.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"
#include "framework/win32/Fonts.h"
#include "framework/win32/FormPeer.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

ControlPeerBase::ControlPeerBase(Control& control, FormPeer& form) : control_(control), form_(&form) {}

ControlPeerBase::~ControlPeerBase() {
    if (!form_) return;
    form_->RemovePeer(this);
    if (window_) {
        Unhook();
        DestroyWindow(window_);
    }
}

void ControlPeerBase::FormGone() {
    if (window_) Unhook();
    window_ = nullptr;
    form_ = nullptr;
}

// Made as its model is, in its place, with its text, shown and enabled
// or not, and given its font before it is first drawn: under Wine each later
// move, text, show or enable of a child is another round trip, and a text
// set afterwards is laid out and drawn again.
void ControlPeerBase::Create(const NativeWindow& native, const std::wstring& text) {
    const Rect r = LayoutRect();
    DWORD style = native.style;
    if (ShownOnForm()) style |= WS_VISIBLE;
    if (!EnabledOnForm()) style |= WS_DISABLED;
    window_ = CreateWindowExW(native.exStyle, native.windowClass, text.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS, r.Left, r.Top,
                              std::max(1, r.Width), std::max(1, r.Height), form_->Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) return;
    font_ = FontFor(control_.GetFont(), Scaling());
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    ownClass_ = native.windowClass == SurfaceClass();
    // The peer sees the window's messages first through a window procedure
    // of its own, its pointer in the window's user data: both are read in
    // the process, where comctl32's subclass list is a window property that
    // Wine fetches from its server for every message.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlPeerBase::Procedure)));
    form_->AddPeer(this);
}

void ControlPeerBase::Unhook() {
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

LRESULT CALLBACK ControlPeerBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* peer = reinterpret_cast<ControlPeerBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!peer || peer->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
    return peer->Common(message, wParam, lParam);
}

LRESULT ControlPeerBase::Common(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!PressFocus()) return 0;
        break;
    case WM_SETFOCUS:
        if (!IsActive() && control_.Focusable() && form_) form_->FollowFocusLater(window_);
        break;
    default:
        break;
    }
    return Message(message, wParam, lParam);
}

LRESULT ControlPeerBase::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    return Original(message, wParam, lParam);
}

const wchar_t* ControlPeerBase::SurfaceClass() {
    static const wchar_t name[] = L"VoktaSurface";
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // A surface keeps its own device context: each paint of a common
        // one starts from the system font, which under Wine looks up X
        // resources (without any, it reads ~/.Xdefaults again each time).
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return name;
}

LRESULT ControlPeerBase::Original(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

Rect ControlPeerBase::WindowRect() const { return control_.BoundsWithin(form_ ? &form_->Model() : nullptr); }

const Scale& ControlPeerBase::Scaling() const {
    static const Scale unscaled;
    return form_ ? form_->Scaling() : unscaled;
}

Rect ControlPeerBase::LayoutRect() const { return Scaling().Pixels(WindowRect()); }

void ControlPeerBase::Sync() {
    if (!window_) return;
    SyncGeometry();
    const bool shown = ShownOnForm(), enabled = EnabledOnForm();
    if (shown != ((GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE) != 0))
        ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
    if (enabled != (IsWindowEnabled(window_) != FALSE)) EnableWindow(window_, enabled);
    HFONT font = FontFor(control_.GetFont(), Scaling());
    if (font != font_) {
        font_ = font;
        SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(window_));
    }
    // A window of our own class draws no text: its window text, which
    // screen readers take for its name, is its model's (a paint box's the
    // credits it scrolls).
    if (ownClass_)
        if (std::wstring name = Wide(control_.Text()); WindowText(window_) != name) SetWindowTextW(window_, name.c_str());
    SyncKind();
}

void ControlPeerBase::SyncGeometry() {
    if (!window_) return;
    Rect r = LayoutRect();
    RECT now{};
    GetWindowRect(window_, &now);
    MapWindowPoints(HWND_DESKTOP, form_->Handle(), reinterpret_cast<POINT*>(&now), 2);
    if (now.left != r.Left || now.top != r.Top || now.right - now.left != r.Width || now.bottom - now.top != r.Height)
        SetWindowPos(window_, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    for (Control* child : control_.Children())
        if (ControlPeerBase* peer = form_->PeerOf(child)) peer->SyncGeometry();
}

// The windows are flat on the form: a hidden or disabled container hides or
// disables what is on it.
bool ControlPeerBase::ShownOnForm() const {
    const Control* top = form_ ? &form_->Model() : nullptr;
    for (const Control* c = &control_; c && c != top; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

bool ControlPeerBase::EnabledOnForm() const {
    const Control* top = form_ ? &form_->Model() : nullptr;
    for (const Control* c = &control_; c && c != top; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

bool ControlPeerBase::IsActive() const { return form_ && form_->Model().ActiveControl() == &control_; }

bool ControlPeerBase::PressFocus() {
    if (fw::user::Press(control_)) return true;
    if (form_) form_->ApplyFocus();
    return false;
}

}  // namespace fw::win32
