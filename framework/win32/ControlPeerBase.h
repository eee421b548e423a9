#pragma once
// What every Win32 control peer shares: its model, its child window on the
// form (every control window is a direct child of the form's window, placed
// in window coordinates, as a dialog's controls are; containers stay below
// their contents), geometry, visibility, enabled state, font, and the focus
// door for mouse presses and native focus changes.
#include "framework/win32/WindowsApi.h"

#include <string>

#include "framework/base/Geometry.h"
#include "framework/ui/Control.h"
#include "framework/ui/Scale.h"

namespace fw::win32 {

class FormPeer;

// The native window a kind of control is made of: its class and styles.
struct NativeWindow {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

class ControlPeerBase : public ControlPeer {
public:
    ControlPeerBase(Control& control, FormPeer& form);
    ~ControlPeerBase() override;
    ControlPeerBase(const ControlPeerBase&) = delete;
    ControlPeerBase& operator=(const ControlPeerBase&) = delete;

    Control& Model() const { return control_; }
    HWND Handle() const { return window_; }
    // The form's peer went first: its window took ours along.
    void FormGone();

    // Geometry, visibility, enabled state and font, then the kind's own.
    void Sync() final;
    virtual void SyncGeometry();

    bool IsActive() const;
    // The scale of the form's window.
    const Scale& Scaling() const;
    // A container (group box, panel) is kept below the controls on it.
    virtual bool IsContainer() const { return false; }
    // A WM_COMMAND notification the control sent to the form.
    virtual void Command(WORD) {}
    // The focus came by Tab.
    virtual void FocusedByKeyboard() {}
    // A mouse press goes through the door (fw::user::Press): true when it
    // may go on. When it is lost, the window focus goes back to the model's.
    bool PressFocus();

protected:
    // Makes the child window of the kind's class with its text, in its box
    // (LayoutRect) and with its font; the peer then sees its messages first
    // (Message).
    void Create(const NativeWindow& native, const std::wstring& text = {});
    // The window's box in the form's client pixels; kinds that size
    // themselves (labels) override it. Asked before the window is made.
    virtual Rect LayoutRect() const;
    virtual void SyncKind() {}
    // The kind's own handling of its window's messages; the default passes
    // them on to the class (Original).
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    // A window class that draws nothing by itself, for kinds that paint
    // their own window (WM_PAINT in Message).
    static const wchar_t* SurfaceClass();
    LRESULT Original(UINT message, WPARAM wParam, LPARAM lParam);
    // The model's box in the form's client coordinates, in units.
    Rect WindowRect() const;
    FormPeer* Form() const { return form_; }

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    void Unhook();
    LRESULT Common(UINT message, WPARAM wParam, LPARAM lParam);
    bool ShownOnForm() const;
    bool EnabledOnForm() const;

    Control& control_;
    FormPeer* form_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;  // the class's window procedure
    HFONT font_ = nullptr;
    bool ownClass_ = false;  // made of SurfaceClass
};

}  // namespace fw::win32
