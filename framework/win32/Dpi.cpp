#include "framework/win32/Dpi.h"

#include "framework/win32/SystemLibrary.h"

namespace fw::win32 {

Scale ScreenScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : Scale::BaseDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return Scale::OfDpi(dpi);
}

Scale WindowScale(HWND window) {
    // Windows 10 and later (the XP headers do not declare it); before, the
    // screen's one scale.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = SystemFunctionAs<DpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (dpiForWindow && window)
        if (const UINT dpi = dpiForWindow(window); dpi > 0) return Scale::OfDpi(static_cast<int>(dpi));
    return ScreenScale();
}

}  // namespace fw::win32
