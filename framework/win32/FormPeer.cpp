/*
 * Keeps a top-level window and its form model in step, in both directions. Sync pushes caption,
 * box and focus from the model to the window; window messages arrive at Procedure, go on to
 * Message, and reach the model through the fw::user functions. Three pieces of state tie this
 * together: scale_ converts between units and pixels, syncing_ marks moves the program makes
 * itself, and peers_ lists the control peers for lookup by model or by window. The constructor
 * makes the window, Build then fills it with controls, and Map shows it. When window creation
 * fails, window_ stays null and Sync, Build and Map do nothing.
 */
#include "framework/win32/FormPeer.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "framework/ui/Application.h"
#include "framework/ui/UserInput.h"
#include "framework/win32/ControlPeerBase.h"
#include "framework/win32/Dpi.h"
#include "framework/win32/Peers.h"
#include "framework/win32/SystemLibrary.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

constexpr wchar_t FormClass[] = L"VoktaForm";
// Posted, so it is handled after the current message. wParam holds the control window that got the
// focus, or 0 to just reapply the model's focus.
constexpr UINT FollowFocus = WM_APP + 1;
// Windows 8.1 and later: the window's monitor has another scale (the
// headers of Windows XP do not name it).
constexpr UINT DpiChangedMessage = 0x02E0;

// The files Explorer dropped, in CP932: a drop on a window reaches it
// as files only.
Drop DroppedFiles(HDROP handle) {
    const auto queryFile = SystemFunctionAs<decltype(&DragQueryFileW)>(L"shell32.dll", "DragQueryFileW");
    const auto finish = SystemFunctionAs<decltype(&DragFinish)>(L"shell32.dll", "DragFinish");
    Drop drop;
    const UINT count = queryFile ? queryFile(handle, 0xFFFFFFFF, nullptr, 0) : 0;
    for (UINT i = 0; i < count; ++i) {
        // One character more than the length, for the terminating NUL, which the resize then cuts
        // off: "a.txt" has length 5, is read into 6 characters and ends as 5.
        std::wstring name(queryFile(handle, i, nullptr, 0) + 1, L'\0');
        name.resize(queryFile(handle, i, name.data(), static_cast<UINT>(name.size())));
        drop.Files.push_back(Narrow(name));
    }
    // Frees the memory behind the handle, so it must come after the last name is read.
    if (finish) finish(handle);
    return drop;
}

// Walks up the owner chain to the nearest form that has a FormPeer; components that are not forms
// are passed over. Null makes an unowned window.
HWND OwnerWindow(Form& form) {
    for (Component* owner = form.Owner(); owner; owner = owner->Owner())
        if (auto* ownerForm = dynamic_cast<Form*>(owner))
            if (auto* peer = dynamic_cast<FormPeer*>(ownerForm->Peer())) return peer->Handle();
    return nullptr;
}

}  // namespace

DWORD FormPeer::Style(FormBorder border) {
    return border == FormBorder::Dialog ? WS_POPUP | WS_CAPTION | WS_SYSMENU
                                        : WS_OVERLAPPEDWINDOW;
}

DWORD FormPeer::ExStyle(FormBorder border) {
    return border == FormBorder::Dialog ? WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE : WS_EX_WINDOWEDGE;
}

// A form with OnDrop takes files dropped from Explorer (WM_DROPFILES), as
// DragAcceptFiles would mark it, without loading the shell at start.
DWORD FormPeer::ExStyleOf(const Form& form) {
    // The constructor takes this style once, so OnDrop has to be set before the peer is made for
    // it to count there.
    return ExStyle(form.Border()) | (form.OnDrop ? WS_EX_ACCEPTFILES : 0);
}

// Measures the frame by growing a 100 by 100 client box. If the result were left -3, right 103,
// top -26, bottom 103, the extents would be 3, 3, 26 and 3, in the order left, right, top, bottom.
FrameExtents FormPeer::Frame(FormBorder border) {
    RECT r{0, 0, 100, 100};
    AdjustWindowRectEx(&r, Style(border), FALSE, ExStyle(border));
    return {-r.left, r.right - 100, -r.top, r.bottom - 100};
}

Rect FormPeer::OuterPixels() const {
    const FrameExtents frame = Frame(form_.Border());
    return OuterBox(ScreenClientBox(form_.Bounds(), frame, scale_), frame);
}

// The way back from OuterPixels: it strips the same frame, then converts at the same scale_.
Rect FormPeer::BoundsOf(const Rect& pixels) const {
    const FrameExtents frame = Frame(form_.Border());
    return FormBounds(ClientBox(pixels, frame), frame, scale_);
}

void FormPeer::RegisterClassOnce() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour number plus one in place of a brush handle.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FormClass;
    // The program's icon group 1, at the sizes of the title bar and task bar.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&windowClass);
}

FormPeer::FormPeer(Form& form) : form_(form), scale_(ScreenScale()) {
    RegisterClassOnce();
    const Rect r = OuterPixels();
    // Until this call returns window_ is null, so Procedure leaves the creation messages to the
    // default handling even though the user data is already set.
    window_ = CreateWindowExW(ExStyleOf(form), FormClass, Wide(form.Text()).c_str(), Style(form.Border()),
                              r.Left, r.Top, std::max(1, r.Width), std::max(1, r.Height),
                              OwnerWindow(form), nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) return;
    // The window's own scale can be asked for only once it exists; the box above used the
    // screen's. Where they differ, the next Sync corrects the size.
    scale_ = WindowScale(window_);
    if (form.Border() == FormBorder::Dialog) {
        // A dialog frame shows no icon and has no size or maximise entries.
        SendMessageW(window_, WM_SETICON, ICON_SMALL, 0);
        SendMessageW(window_, WM_SETICON, ICON_BIG, 0);
    }
}

FormPeer::~FormPeer() {
    // Control peers may outlive this one, so they are told before the window and its children go.
    for (ControlPeerBase* peer : peers_) peer->FormGone();
    peers_.clear();
    DestroyWindow();
}

bool FormPeer::IsFormWindow(HWND window) {
    // A longer class name is cut to 15 characters and still cannot equal the 9 of FormClass.
    wchar_t name[16] = {};
    return window && GetClassNameW(window, name, 16) && std::wstring(name) == FormClass;
}

FormPeer* FormPeer::OfWindow(HWND window) {
    if (!IsFormWindow(window)) return nullptr;
    return reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormPeer::DestroyWindow() {
    if (!window_) return;
    // Cleared first, so messages sent during destruction no longer reach this peer and OfWindow
    // yields null for the window.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
    window_ = nullptr;
}

void FormPeer::Build() {
    if (!peers_.empty() || !window_) return;
    Peers().Build(form_, *this);
    // Containers go below everything, so their frames are drawn under the
    // controls on them.
    for (ControlPeerBase* peer : peers_)
        if (peer->IsContainer())
            SetWindowPos(peer->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FormPeer::RemovePeer(ControlPeerBase* peer) { std::erase(peers_, peer); }

ControlPeerBase* FormPeer::PeerOf(const Control* control) const {
    for (ControlPeerBase* peer : peers_)
        if (&peer->Model() == control) return peer;
    return nullptr;
}

ControlPeerBase* FormPeer::PeerOfWindow(HWND window) const {
    for (ControlPeerBase* peer : peers_)
        if (peer->Handle() == window) return peer;
    return nullptr;
}

void FormPeer::Sync() {
    if (!window_) return;
    std::wstring caption = Wide(form_.Text());
    if (WindowText(window_) != caption) SetWindowTextW(window_, caption.c_str());
    SyncGeometry();
    ApplyFocus();
}

void FormPeer::SyncGeometry() {
    // A minimised or maximised window keeps its box; the model's bounds describe the normal state.
    if (IsIconic(window_) || IsZoomed(window_)) return;
    RECT now{};
    GetWindowRect(window_, &now);
    const Rect r = OuterPixels();
    if (now.left == r.Left && now.top == r.Top && now.right - now.left == r.Width && now.bottom - now.top == r.Height)
        return;
    // SetWindowPos sends WM_WINDOWPOSCHANGED before it returns. Without the flag FrameChanged
    // would report this move to the model as the user's.
    syncing_ = true;
    SetWindowPos(window_, nullptr, r.Left, r.Top, std::max(1, r.Width), std::max(1, r.Height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    syncing_ = false;
}

void FormPeer::Map() {
    if (!window_) return;
    Sync();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // Sync could not place the focus while the window was not yet active, so it is applied again.
    ApplyFocus();
}

void FormPeer::Unmap() {
    if (window_ && IsWindowVisible(window_)) ShowWindow(window_, SW_HIDE);
}

void FormPeer::ApplyFocus() {
    if (!window_ || GetActiveWindow() != window_) return;
    // With no active control, or one that is hidden or disabled, the form's window itself takes
    // the focus.
    ControlPeerBase* active = PeerOf(form_.ActiveControl());
    HWND target = active && IsWindowVisible(active->Handle()) && IsWindowEnabled(active->Handle())
                      ? active->Handle()
                      : window_;
    // The comparison also ends the recursion: focusing the form's window sends WM_SETFOCUS, which
    // calls ApplyFocus again and finds the target already focused.
    if (GetFocus() != target) SetFocus(target);
}

void FormPeer::KeyboardTab(bool forward) {
    Control* before = form_.ActiveControl();
    fw::user::Tab(form_, forward);
    ApplyFocus();
    if (form_.ActiveControl() == before) return;  // the leaving field's OnExit refused
    if (ControlPeerBase* active = PeerOf(form_.ActiveControl())) active->FocusedByKeyboard();
}

void FormPeer::FollowFocusLater(HWND control) {
    PostMessageW(window_, FollowFocus, reinterpret_cast<WPARAM>(control), 0);
}

void FormPeer::FrameChanged() {
    // The status bar lays itself out along the new bottom edge.
    for (ControlPeerBase* peer : peers_)
        if (peer->Model().GetAlign() != Align::None) peer->SyncGeometry();
    // Aligned controls were laid out above in every case, but the model hears only of a visible,
    // normal window that the program is not itself moving.
    if (syncing_ || !IsWindowVisible(window_) || IsIconic(window_) || IsZoomed(window_)) return;
    RECT r{};
    GetWindowRect(window_, &r);
    fw::user::FrameMoved(form_, BoundsOf({r.left, r.top, r.right - r.left, r.bottom - r.top}));
}

// The window went to a monitor of another scale, or the monitor's scale
// changed: it takes the box Windows suggests, and every control its box and
// font at the new scale.
void FormPeer::DpiChanged(int dpi, const RECT& suggested) {
    // Set before the move, because SetWindowPos leads to FrameChanged, which converts the new box
    // to units with scale_.
    scale_ = Scale::OfDpi(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Loops over a copy, so a change to peers_ during a Sync cannot invalidate the iteration.
    for (ControlPeerBase* peer : std::vector<ControlPeerBase*>(peers_)) peer->Sync();
    InvalidateRect(window_, nullptr, TRUE);
}

LRESULT CALLBACK FormPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* peer = reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Covers messages that come before WM_NCCREATE, during creation and after DestroyWindow has
    // cleared the user data.
    if (!peer || peer->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
    return peer->Message(message, wParam, lParam);
}

LRESULT FormPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // The default handling would destroy the window; returning 0 leaves the closing to the
        // model.
        fw::user::CloseBox(form_);
        return 0;
    case WM_COMMAND:
        if (ControlPeerBase* peer = PeerOfWindow(reinterpret_cast<HWND>(lParam))) peer->Command(HIWORD(wParam));
        return 0;
    case WM_WINDOWPOSCHANGED: {
        LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        FrameChanged();
        return result;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            // Posted so that the focus is set once activation is complete, since ApplyFocus acts
            // only when this window is the active one.
            PostMessageW(window_, FollowFocus, 0, 0);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        ApplyFocus();
        return 0;
    case WM_DROPFILES:
        fw::user::DropOn(form_, DroppedFiles(reinterpret_cast<HDROP>(wParam)));
        return 0;
    case DpiChangedMessage:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case FollowFocus:
        // A control destroyed since the message was posted has no peer here and is skipped.
        // ApplyFocus runs either way, so if the model did not accept the change, the focus returns
        // to its active control.
        if (ControlPeerBase* peer = PeerOfWindow(reinterpret_cast<HWND>(wParam)); peer && !peer->IsActive())
            fw::user::Focus(peer->Model());
        ApplyFocus();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace fw::win32
