/*
 * Measures the character at a position in CP932 or UTF-8 text, without checking that it decodes.
 * The position must lie inside the text.
 */
#include "framework/system/EncodingSteps.h"

#include <algorithm>

#include "framework/base/Text.h"

namespace fw::encoding {

namespace {

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

}  // namespace

std::size_t Cp932Length(const std::string& text, std::size_t at) {
    bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                IsTrailByte(static_cast<unsigned char>(text[at + 1]));
    return pair ? 2 : 1;
}

std::size_t Utf8Length(const std::string& text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Stops at the first byte that is no continuation: E3 81 41 announces 3 bytes but gives 2,
    // leaving 41 to count as its own character.
    std::size_t n = 1;
    while (n < length && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace fw::encoding
