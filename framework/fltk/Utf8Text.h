#pragma once
// The widgetset's edge between the program's CP932 texts and the UTF-8 that
// FLTK draws and returns.
#include <string>

#include "framework/Text.h"

namespace fw::fltk {

// CP932 bytes as UTF-8; a byte or pair that does not decode becomes U+FFFD.
std::string ToUtf8(const String& text);

// UTF-8 as CP932 bytes; a character CP932 cannot hold (or a malformed UTF-8
// sequence) becomes "?".
String FromUtf8(const std::string& text);

}  // namespace fw::fltk
