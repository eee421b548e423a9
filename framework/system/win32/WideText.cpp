/*
 * Converts between byte strings and UTF-16, measuring the result with one call and filling a
 * string of that size with a second. The two forms that return an optional refuse invalid input;
 * the other two carry on past it and return an empty string when nothing can be converted.
 */
#include "framework/system/win32/WideText.h"

#include <windows.h>

#include <climits>

namespace fw::win32 {

namespace {

std::optional<std::wstring> Widen(UINT codePage, const std::string& text) {
    // The Windows call fails on a length of 0, which would make a valid empty text look like an
    // invalid one.
    if (text.empty()) return std::wstring();
    if (text.size() > INT_MAX) return std::nullopt;
    const int length = static_cast<int>(text.size());
    // With the length given, no terminating NUL is expected or counted, and a NUL inside the text
    // is converted like any other character.
    const int needed = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (needed <= 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), needed);
    return wide;
}

}  // namespace

std::optional<std::wstring> WideFromCp932(const String& text) { return Widen(932, text); }

std::optional<std::wstring> WideFromUtf8(const std::string& text) { return Widen(CP_UTF8, text); }

std::wstring Utf16FromUtf8Replacing(const std::string& text) {
    if (text.empty() || text.size() > INT_MAX) return std::wstring();
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed > 0 ? needed : 0), L'\0');
    if (needed > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
    // One UTF-16 unit becomes at most 3 bytes of UTF-8 (a surrogate pair, two units, becomes 4),
    // so this limit keeps the needed size within an int.
    if (text.empty() || text.size() > INT_MAX / 3) return std::string();
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(needed > 0 ? needed : 0), '\0');
    if (needed > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

}  // namespace fw::win32
