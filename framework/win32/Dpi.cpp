#include "framework/win32/Dpi.h"

namespace fw::win32 {

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);

DpiForWindow LookUpDpiForWindow() {
    HMODULE user = GetModuleHandleW(L"user32.dll");
    return user ? reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")))
                : nullptr;
}

}  // namespace

Scale ScreenScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : Scale::BaseDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return Scale::OfDpi(dpi);
}

Scale WindowScale(HWND window) {
    static const DpiForWindow dpiForWindow = LookUpDpiForWindow();
    if (dpiForWindow && window)
        if (const UINT dpi = dpiForWindow(window); dpi > 0) return Scale::OfDpi(static_cast<int>(dpi));
    return ScreenScale();
}

}  // namespace fw::win32
