#pragma once
// The scale a window is drawn at. Windows 10 (1607) and later tell each
// window's own DPI (GetDpiForWindow, looked up at run time, so the program
// still starts on Windows XP); before that every window has the screen's
// (LOGPIXELSX).
#include "framework/win32/WindowsApi.h"

#include "framework/ui/Scale.h"

namespace fw::win32 {

Scale ScreenScale();
Scale WindowScale(HWND window);

}  // namespace fw::win32
