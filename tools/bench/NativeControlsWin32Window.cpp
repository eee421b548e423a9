// The Win32 floor with the main window's controls: the editor's main window
// as its description gives it (resources/Unit1.layout), each control one
// native window of the class vokta.exe uses, made once in place with its
// text and font, and nothing more: no peers, no start-up steps. What Wine
// takes to make and draw these windows is the least the editor's window can
// take; vokta.exe is measured against it as well as against the bare window.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "framework/description/WindowDescription.h"
#include "framework/headless/HeadlessWidgetset.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/StatusBar.h"
#include "framework/win32/ButtonPeer.h"
#include "framework/win32/ComboBoxPeer.h"
#include "framework/win32/EditPeer.h"
#include "framework/win32/Fonts.h"
#include "framework/win32/GroupBoxPeer.h"
#include "framework/win32/LabelPeer.h"
#include "framework/win32/StatusBarPeer.h"
#include "framework/win32/WinText.h"
#include "resources/Resources.h"

namespace {

using fw::win32::Wide;

using fw::win32::NativeWindow;

// The native window vokta.exe's peer of the control is made of.
NativeWindow NativeOf(const fw::Control& control) {
    using namespace fw::win32;
    if (dynamic_cast<const fw::GroupBox*>(&control)) return GroupBoxPeer::Native;
    if (dynamic_cast<const fw::Button*>(&control)) return ButtonPeer::Native;
    if (dynamic_cast<const fw::Edit*>(&control)) return EditPeer::Native;
    if (dynamic_cast<const fw::Label*>(&control)) return LabelPeer::Native;
    if (dynamic_cast<const fw::ComboBox*>(&control)) return ComboBoxPeer::Native;
    if (dynamic_cast<const fw::StatusBar*>(&control)) return StatusBarPeer::Native;
    return {nullptr, 0, 0};
}

// The box as vokta.exe's peer makes it at 96 dpi.
fw::Rect BoxOf(const fw::Control& control, const fw::Form& form, const fw::Scale& unscaled) {
    const fw::Rect box = control.BoundsWithin(&form);
    if (auto* label = dynamic_cast<const fw::Label*>(&control))
        return fw::win32::LabelPeer::SizedToText(*label, unscaled, box);
    if (auto* list = dynamic_cast<const fw::ComboBox*>(&control))
        return fw::win32::ComboBoxPeer::WithDropDown(*list, unscaled, box);
    return box;
}

// A container's controls are made before it: a window made later lies
// below, and the container's frame is drawn under them.
void MakeControls(HWND window, const fw::Form& form, const fw::Control& parent) {
    const fw::Scale unscaled;
    for (const fw::Control* control : parent.Children()) {
        MakeControls(window, form, *control);
        const NativeWindow native = NativeOf(*control);
        if (!native.windowClass) continue;
        HFONT font = fw::win32::FontFor(control->GetFont(), unscaled);
        const fw::Rect box = BoxOf(*control, form, unscaled);
        const std::wstring text = dynamic_cast<const fw::ComboBox*>(control) ? L"" : Wide(control->Text());
        HWND child = CreateWindowExW(native.exStyle, native.windowClass, text.c_str(),
                                     native.style | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, box.Left, box.Top,
                                     std::max(1, box.Width), std::max(1, box.Height), window, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// Every handler the description names, doing nothing.
fw::EventHandlers NoHandlers(const std::string& description) {
    fw::EventHandlers handlers;
    for (std::size_t at = 0; (at = description.find(" On", at)) != std::string::npos;) {
        const std::size_t name = description.find('=', at) + 1;
        const std::size_t end = description.find_first_of(" \n", name);
        const std::string handler = description.substr(name, end - name);
        handlers.Notify[handler] = [](fw::Component&) {};
        handlers.Close[handler] = [](fw::Component&, fw::CloseAction&) {};
        at = end;
    }
    return handlers;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    fw::HeadlessWidgetset models;
    fw::Application application(models, "native_controls_window");
    fw::Form form(nullptr);
    fw::BuildFromDescription(form, resources::Unit1Description, NoHandlers(resources::Unit1Description));

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"NativeControlsWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, form.Bounds().Width, form.Bounds().Height, nullptr, nullptr,
                                  instance, nullptr);
    MakeControls(window, form, form);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
