#include "framework/win32/Win32Widgetset.h"

#include <commctrl.h>

#include <vector>

#include "framework/system/SystemPath.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/PeerTable.h"
#include "framework/ui/Timer.h"
#include "framework/win32/ComboBoxPeer.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Dpi.h"
#include "framework/win32/FormPeer.h"
#include "framework/win32/ListFindBox.h"
#include "framework/win32/PaintBoxPeer.h"
#include "framework/win32/RunningCopy.h"
#include "framework/win32/WinText.h"

namespace fw {

using win32::FormPeer;

namespace {

constexpr wchar_t TimerClass[] = L"VoktaTimers";
// The widgetset made last, for TimerProcedure, which gets no object of its own; null once that one
// is destroyed.
Win32Widgetset* current = nullptr;

FormPeer* PeerOf(Form& form) { return dynamic_cast<FormPeer*>(form.Peer()); }
const FormPeer* PeerOf(const Form& form) { return dynamic_cast<const FormPeer*>(form.Peer()); }

// Tab and Shift+Tab on one of our forms move along the model's keyboard order.
bool TakeTab(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    // A negative key state means the key is down; Ctrl+Tab and Alt+Tab are left to others.
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    // GA_ROOT follows parents, not owners, so a key in an owned popup looks up the popup itself
    // and not the form that owns it.
    FormPeer* form = FormPeer::OfWindow(GetAncestor(message.hwnd, GA_ROOT));
    if (!form) return false;
    form->KeyboardTab(GetKeyState(VK_SHIFT) >= 0);
    return true;
}

// The forms a modal form disables while it runs.
struct Disabling {
    HWND running;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableOtherForm(HWND window, LPARAM data) {
    auto* state = reinterpret_cast<Disabling*>(data);
    // Windows already disabled are not recorded. If form A disabled the main form and then opens
    // B, B's run records only A, and the main form stays disabled when B ends.
    if (window != state->running && FormPeer::OfWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        state->disabled.push_back(window);
    }
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

}  // namespace

String ProgramFileName() {
    return win32::Narrow(ModulePath().filename().wstring());
}

Win32Widgetset::Win32Widgetset() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    current = this;
}

Win32Widgetset::~Win32Widgetset() {
    if (timerWindow_) DestroyWindow(timerWindow_);
    if (current == this) current = nullptr;
}

void Win32Widgetset::ShowForm(Form& form) {
    FormPeer& peer = EnsurePeer<FormPeer>(form);
    peer.Map();
}

void Win32Widgetset::HideForm(Form& form) {
    if (FormPeer* peer = PeerOf(form)) {
        // The window that owns a modal form is enabled again before the form
        // goes, so that it becomes the active window.
        if (HWND owner = GetWindow(peer->Handle(), GW_OWNER)) EnableWindow(owner, TRUE);
        peer->Unmap();
    }
}

void Win32Widgetset::FormDestroyed(Form& form) {
    if (FormPeer* peer = PeerOf(form)) peer->DestroyWindow();
}

bool Win32Widgetset::RunMessage() {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
        quitting_ = true;
        return false;
    }
    if (TakeTab(message) || win32::ListFindBox::TakeMessage(message) || win32::ComboBoxPeer::TakeFindKey(message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    win32::GdiCanvas::InvalidateChanges();
    return true;
}

void Win32Widgetset::RunModal(Form& form) {
    FormPeer& peer = EnsurePeer<FormPeer>(form);
    // Every other shown form of this thread is disabled while the form runs.
    Disabling disabling{peer.Handle(), {}};
    // Done before Map, so the other forms are already disabled when this one appears.
    EnumThreadWindows(GetCurrentThreadId(), DisableOtherForm, reinterpret_cast<LPARAM>(&disabling));
    peer.Map();
    // The work is done in the condition. Showing is tested before each wait, so a handler that
    // hides the form ends the loop without another message.
    while (form.Showing() && !quitting_ && RunMessage()) {
    }
    // Only the windows this run disabled are enabled again.
    for (HWND window : disabling.disabled) EnableWindow(window, TRUE);
}

void Win32Widgetset::Run(Form& mainForm) {
    while (mainForm.Showing() && !quitting_ && RunMessage()) {
    }
}

MessageAnswer Win32Widgetset::MessageBox(const String& text, const String& caption, MessageIcon icon,
                                         MessageButtons buttons) {
    return win32::RunMessageBox(text, caption, icon, buttons);
}

bool Win32Widgetset::ExecuteOpenDialog(OpenDialog& dialog) { return win32::RunOpenDialog(dialog); }

void Win32Widgetset::ShowHelp(const String& helpFile, int context) { win32::ShowHelpDocument(helpFile, context); }

// Made with the first timer that runs, not before the first frame: under
// Wine each window costs round trips to its server.
HWND Win32Widgetset::TimerWindow() {
    if (timerWindow_) return timerWindow_;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = TimerProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = TimerClass;
    RegisterClassExW(&windowClass);
    // HWND_MESSAGE makes a message-only window: it is not shown and gets no broadcasts, but still
    // receives WM_TIMER.
    timerWindow_ = CreateWindowExW(0, TimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    return timerWindow_;
}

void Win32Widgetset::TimerChanged(Timer& timer, bool running) {
    // The timer's address serves as its id, so WM_TIMER brings it back in wParam.
    const UINT_PTR id = reinterpret_cast<UINT_PTR>(&timer);
    // Any earlier setting is dropped first. Without a window no timer has been set, and none is
    // made just to stop one.
    if (timerWindow_) KillTimer(timerWindow_, id);
    // An interval of 0 or less counts as stopped, even when running is true.
    if (running && timer.Interval() > 0) {
        timers_.insert(&timer);
        SetTimer(TimerWindow(), id, static_cast<UINT>(timer.Interval()), nullptr);
    } else {
        timers_.erase(&timer);
    }
}

// Ticks run under the application's guard, on the user-interface thread.
LRESULT CALLBACK Win32Widgetset::TimerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER || !current) return DefWindowProcW(window, message, wParam, lParam);
    auto* timer = reinterpret_cast<Timer*>(wParam);
    if (current->timers_.contains(timer) && timer->OnTimer) App().Dispatch([&] { timer->OnTimer(*timer); });
    // A tick may come from a loop of the system's own (a window dragged, a
    // message box): what it drew goes to the window there too.
    win32::GdiCanvas::InvalidateChanges();
    return 0;
}

std::unique_ptr<Canvas> Win32Widgetset::CreateCanvas(PaintBox& paintBox) {
    return std::make_unique<win32::GdiCanvas>(paintBox);
}

void Win32Widgetset::ActivateRunningCopy() { win32::ActivateRunningCopy(); }

Size Win32Widgetset::ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

Size Win32Widgetset::FrameSize(Form& form) { return FormScale(form).Units(FormPeer::Frame(form.Border())).Total(); }

Scale Win32Widgetset::FormScale(const Form& form) {
    const FormPeer* peer = PeerOf(form);
    return peer ? peer->Scaling() : win32::ScreenScale();
}

}  // namespace fw
