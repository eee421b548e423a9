#pragma once
// The real Windows windows: forms become top-level windows, controls the
// standard Win32 controls that follow their models (ControlPeer::Sync); user
// actions enter the models only through fw::user.
//
// Focus follows the model. A mouse press on a focusable control goes through
// the focus door (fw::user::Focus) before the control sees it; the press is
// dropped when the focus did not move (the leaving field's OnExit raised) or
// when a modal box ran meanwhile, and the focus goes back to the model's
// active control. Tab and Shift+Tab follow the model's keyboard order; the
// message loop takes them before the controls see them. When Windows moves
// the focus by itself, the model follows through the door after the
// message that moved it.
//
// Message boxes are MessageBoxW, the file dialog GetOpenFileNameW; a modal
// form disables the other forms and runs a nested message loop until it is
// no longer shown. Timers are SetTimer timers of a message-only window.
#include "framework/win32/WindowsApi.h"

#include <set>

#include "framework/ui/Widgetset.h"

namespace fw {

class Win32Widgetset : public Widgetset {
public:
    Win32Widgetset();
    ~Win32Widgetset() override;

    void ShowForm(Form& form) override;
    void HideForm(Form& form) override;
    void FormDestroyed(Form& form) override;
    void RunModal(Form& form) override;
    void Run(Form& mainForm) override;

    MessageAnswer MessageBox(const String& text, const String& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    bool ExecuteOpenDialog(OpenDialog& dialog) override;
    // The HTML help document beside the program, at the topic's anchor, in
    // the default browser.
    void ShowHelp(const String& helpFile, int context) override;

    void TimerChanged(Timer& timer, bool running) override;
    std::unique_ptr<Canvas> CreateCanvas(PaintBox& paintBox) override;

    void ActivateRunningCopy() override;
    Size ScreenSize() override;
    Size FrameSize(Form& form) override;
    Scale FormScale(const Form& form) override;

private:
    static LRESULT CALLBACK TimerProcedure(HWND, UINT, WPARAM, LPARAM);
    HWND TimerWindow();
    // Runs one message; false once the program is to quit.
    bool RunMessage();

    HWND timerWindow_ = nullptr;
    std::set<Timer*> timers_;
    bool quitting_ = false;
};

// The running program's file name without its directory, in CP932.
String ProgramFileName();

}  // namespace fw
