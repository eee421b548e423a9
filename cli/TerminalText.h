#pragma once
// The edge between the terminal's UTF-8 and the CP932 of the roster, its
// messages and the paths the components take; and the forms in which
// untrusted bytes (names from a roster, values from a file) reach the
// terminal: control characters escaped, long texts cut short.
#include <optional>
#include <string>

#include "framework/base/Text.h"

namespace cli {

// CP932 bytes as UTF-8. A byte or pair that does not decode becomes U+FFFD,
// so the result is always valid UTF-8.
std::string ToTerminal(const fw::String& text);

// A caption of the roster's ("年齢", the name's), in the user's language,
// for the terminal.
std::string ShownCaption(const fw::String& caption);

// UTF-8 as CP932. A character CP932 cannot hold, or a malformed sequence,
// becomes "?".
fw::String FromTerminal(const std::string& text);

// UTF-8 as CP932 when every character converts and the result converts back
// to the same UTF-8, so that a path names the same file on both sides (U+301C
// would come back as U+FF5E); nothing otherwise.
std::optional<fw::String> FromTerminalExactly(const std::string& text);

// The length of the well-formed UTF-8 sequence at text[at], 0 when it is
// malformed or cut off.
size_t Utf8Length(const std::string& text, size_t at);

// A record name as the terminal shows it, and as RECORD arguments name it:
// UTF-8 with each control character written "\x1b" and a backslash "\\", so
// that no byte of the roster moves the cursor or changes the terminal.
std::string ShownName(const fw::String& name);

// A text from outside (an argument, a CSV cell) for quoting in a message:
// control characters and bytes that are not UTF-8 escaped as ShownName
// escapes them, and cut after kExcerptLength characters with "...".
inline constexpr size_t kExcerptLength = 40;
std::string Excerpt(const std::string& text);

// The columns UTF-8 text takes in a terminal, as CP932 counts them: one for
// ASCII, half-width katakana and U+FFFD, two for any other character.
size_t TerminalWidth(const std::string& text);

// Whether text holds a control character (U+0000 to U+001F, U+007F).
bool HasControlCharacter(const std::string& text);

}  // namespace cli
