/*
 * Carries text between the framework's CP932 strings and the UTF-16 of Win32, and reads window
 * texts and the program's path through the W functions. Each conversion calls Windows twice, first
 * for the length and then to fill a string of that size. When the length query fails, the result
 * is an empty string.
 */
#include "framework/win32/WinText.h"

#include <climits>
#include <vector>

namespace fw::win32 {

namespace {

constexpr UINT ShiftJis = 932;

}  // namespace

std::wstring Wide(const String& text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(ShiftJis, 0, text.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(ShiftJis, 0, text.data(), length, wide.data(), needed);
    return wide;
}

String Narrow(const std::wstring& text) {
    // One UTF-16 unit takes at most two CP932 bytes, so half of INT_MAX keeps the byte count
    // within an int.
    if (text.empty() || text.size() > INT_MAX / 2) return {};
    const int length = static_cast<int>(text.size());
    const int needed =
        WideCharToMultiByte(ShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, "?", nullptr);
    if (needed <= 0) return {};
    String narrow(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(ShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), length, narrow.data(), needed, "?", nullptr);
    return narrow;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    // One more for the terminating null, which GetWindowTextW counts in its size but not in its
    // result.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int got = GetWindowTextW(window, buffer.data(), length + 1);
    return std::wstring(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}

std::wstring ModulePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == 0) return {};
        // A result equal to the buffer size means the path was cut off, so the buffer doubles, 260
        // to 520 and on.
        if (got < buffer.size()) return std::wstring(buffer.data(), got);
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ModuleDirectory() {
    std::wstring path = ModulePath();
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

}  // namespace fw::win32
