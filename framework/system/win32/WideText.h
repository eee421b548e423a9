#pragma once
// The program's CP932 texts and UTF-8 as the UTF-16 of the Win32 calls.
// Every conversion names its code page (932 or UTF-8): the ANSI code page
// of the machine is never involved.
#include <optional>
#include <string>

#include "framework/base/Text.h"

namespace fw::win32 {

// CP932 bytes as UTF-16; nothing when a byte or pair does not decode, so a
// path that names no CP932 file is refused rather than guessed.
std::optional<std::wstring> WideFromCp932(const String& text);
// UTF-8 as UTF-16; nothing when the text is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
// UTF-8 as UTF-16, a byte that is not UTF-8 becoming U+FFFD.
std::wstring Utf16FromUtf8Replacing(const std::string& text);
// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(const std::wstring& text);

}  // namespace fw::win32
