#pragma once
// The program's CP932 texts as the UTF-16 of the W functions, and back.
// Only code page 932 is used, never the machine's ANSI code page, so every
// Windows shows the same texts.
#include "framework/win32/WindowsApi.h"

#include <string>

#include "framework/base/Text.h"

namespace fw::win32 {

// A byte or pair that does not decode shows as a replacement character.
std::wstring Wide(const String& text);
// A character CP932 cannot hold becomes "?" (never a look-alike: a path
// must name its file exactly).
String Narrow(const std::wstring& text);

std::wstring WindowText(HWND window);

// The running program's own path and its directory (with no trailing "\").
std::wstring ModulePath();
std::wstring ModuleDirectory();

}  // namespace fw::win32
