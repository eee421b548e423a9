#pragma once
// Windows only: the one conversion between the program's texts (CP932, and
// UTF-8 for native paths and messages) and the UTF-16 of the Win32 calls.
// Every conversion names its code page (932 or UTF-8): the ANSI code page
// of the machine is never involved. The strict forms give nothing when a
// character does not convert, so that a path names its file exactly or is
// refused; the replacing forms serve texts that are shown.
#include <optional>
#include <string>

#include "framework/base/Text.h"

namespace fw::win32 {

// CP932 bytes as UTF-16; nothing when a byte or pair does not decode.
std::optional<std::wstring> WideFromCp932(const String& text);
// The same, each byte or pair that does not decode becoming U+FFFD.
std::wstring Wide(const String& text);

// UTF-16 as CP932, exactly: nothing when a character has no CP932 form (no
// best-fit look-alikes either, so the text converts back unchanged).
std::optional<String> Cp932FromWide(const std::wstring& text);
// The same, each character without a CP932 form becoming "?".
String Narrow(const std::wstring& text);

// UTF-8 as UTF-16; nothing when the text is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
// UTF-8 as UTF-16, a byte that is not UTF-8 becoming U+FFFD.
std::wstring Utf16FromUtf8Replacing(const std::string& text);
// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);

}  // namespace fw::win32
