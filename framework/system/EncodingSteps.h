#pragma once
// What both platforms' conversions step over when a character does not
// convert, so that each such character is replaced on its own.
#include <cstddef>
#include <string>

namespace fw::encoding {

// Bytes of the CP932 character at text[at]: a lead byte and a valid trail
// byte, or one byte.
std::size_t Cp932Length(const std::string& text, std::size_t at);

// Bytes of the UTF-8 sequence at text[at]: the lead byte and the
// continuation bytes that follow it, up to the length the lead announces.
std::size_t Utf8Length(const std::string& text, std::size_t at);

// True when no byte needs converting.
bool IsAscii(const std::string& text);

}  // namespace fw::encoding
