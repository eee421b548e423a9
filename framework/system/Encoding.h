#pragma once
// The edge between the program's CP932 texts and UTF-8: Linux file names,
// the terminal, and the texts FLTK draws and returns. Windows converts with
// code pages 932 and UTF-8 by name, never the ANSI code page.
#include <string>

#include "framework/base/Text.h"

namespace fw {

// CP932 bytes as UTF-8; a byte or pair that does not decode becomes
// replacement (U+FFFD unless told otherwise), so the result is valid UTF-8.
std::string Cp932ToUtf8(const String& text, const char* replacement = "\xEF\xBF\xBD");

// UTF-8 as CP932 bytes; a character CP932 cannot hold, or a malformed
// sequence, becomes replacement ("?" unless told otherwise). replaced, when
// given, counts those.
String Utf8ToCp932(const std::string& text, int* replaced = nullptr, const char* replacement = "?");

}  // namespace fw
