/*
 * Converts strings between CP932 or UTF-8 and the UTF-16 that Windows calls take. The functions
 * that return an optional are strict and give nothing when a character does not convert; Wide and
 * Narrow try those first and fall back to replacing single characters. A conversion asks Windows
 * for the length, then fills a buffer of that size.
 */
#include "framework/system/WideText.h"

#include <windows.h>

#include <climits>

#include "framework/system/EncodingSteps.h"

namespace fw::win32 {

namespace {

constexpr UINT kShiftJis = 932;

std::optional<std::wstring> Widen(UINT codePage, const std::string& text) {
    // MultiByteToWideChar reports a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return std::wstring();
    if (text.size() > INT_MAX) return std::nullopt;
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (needed <= 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), needed);
    return wide;
}

// Code page 932 of Windows maps the single bytes 0x80, 0xA0 and 0xFD to 0xFF,
// which CP932 leaves unassigned, to control and private characters; here
// they do not convert, as with glibc.
bool HasUnassignedSingleByte(const String& text) {
    // Steps by whole characters, as a second byte may have one of these values: 0x83 0x80 is one
    // character, and its 0x80 is no match.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = encoding::Cp932Length(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (size == 1 && (c == 0x80 || c == 0xA0 || c >= 0xFD)) return true;
        at += size;
    }
    return false;
}

// The UTF-16 code units of the character at text[at]: a surrogate pair, or one.
std::size_t Utf16Length(const std::wstring& text, std::size_t at) {
    // An unpaired surrogate counts as one unit, so a loop over broken text still advances.
    const bool pair = text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
                      text[at + 1] < 0xE000;
    return pair ? 2 : 1;
}

}  // namespace

std::optional<std::wstring> WideFromCp932(const String& text) {
    if (HasUnassignedSingleByte(text)) return std::nullopt;
    return Widen(kShiftJis, text);
}

// Whole when it can be, else character by character, so that each one that
// does not decode is replaced on its own.
std::wstring Wide(const String& text) {
    if (std::optional<std::wstring> whole = WideFromCp932(text)) return *whole;
    std::wstring wide;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = encoding::Cp932Length(text, at);
        // The bytes 0x41 0xA0 0x42 give "A", U+FFFD and "B".
        wide += WideFromCp932(text.substr(at, size)).value_or(L"\uFFFD");
        at += size;
    }
    return wide;
}

std::optional<String> Cp932FromWide(const std::wstring& text) {
    if (text.empty()) return String();
    // A UTF-16 unit takes at most two bytes in CP932, so the byte count still fits an int.
    if (text.size() > INT_MAX / 2) return std::nullopt;
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // Without WC_NO_BEST_FIT_CHARS Windows could put in a look-alike and not report it;
    // usedDefault tells of characters with no equivalent.
    const int needed =
        WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, nullptr, &usedDefault);
    if (needed <= 0 || usedDefault) return std::nullopt;
    String narrow(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    // Windows narrows some control and private characters to the unassigned bytes; refusing them
    // here keeps to what WideFromCp932 accepts.
    if (HasUnassignedSingleByte(narrow)) return std::nullopt;
    return narrow;
}

String Narrow(const std::wstring& text) {
    if (std::optional<String> whole = Cp932FromWide(text)) return *whole;
    String narrow;
    for (std::size_t at = 0; at < text.size();) {
        // A surrogate pair is cut out whole and so becomes one "?", not two.
        const std::size_t size = Utf16Length(text, at);
        narrow += Cp932FromWide(text.substr(at, size)).value_or("?");
        at += size;
    }
    return narrow;
}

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
    // One unit needs at most three bytes of UTF-8 and a pair four, so the count fits an int;
    // longer text gives an empty string.
    if (text.empty() || text.size() > INT_MAX / 3) return std::string();
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(needed > 0 ? needed : 0), '\0');
    if (needed > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

}  // namespace fw::win32
