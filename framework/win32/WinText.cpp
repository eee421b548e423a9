/*
 * Copies a window's text out in two calls, first its length, then the characters with room for the
 * closing null.
 */
#include "framework/win32/WinText.h"

#include <vector>

namespace fw::win32 {

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int got = GetWindowTextW(window, buffer.data(), length + 1);
    // The count really copied sets the length, so a text that shrank in between brings no trailing
    // nulls.
    return std::wstring(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

}  // namespace fw::win32
