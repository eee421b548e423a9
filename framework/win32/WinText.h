#pragma once
// A window's text as the UTF-16 of the W functions; the conversions to and
// from the program's CP932 texts are the system layer's (WideText.h).
#include "framework/win32/WindowsApi.h"

#include <string>

#include "framework/system/WideText.h"

namespace fw::win32 {

std::wstring WindowText(HWND window);

}  // namespace fw::win32
