#pragma once
// The edge between the terminal's UTF-8 and the CP932 of the roster, its
// messages and the paths the components take.
#include <optional>
#include <string>

#include "framework/base/Text.h"

namespace cli {

// CP932 bytes as UTF-8. A byte or pair that does not decode becomes U+FFFD,
// so the result is always valid UTF-8.
std::string ToTerminal(const fw::String& text);

// UTF-8 as CP932. A character CP932 cannot hold, or a malformed sequence,
// becomes "?".
fw::String FromTerminal(const std::string& text);

// UTF-8 as CP932 when every character converts and the result converts back
// to the same UTF-8, so that a path names the same file on both sides (U+301C
// would come back as U+FF5E); nothing otherwise.
std::optional<fw::String> FromTerminalExactly(const std::string& text);

}  // namespace cli
