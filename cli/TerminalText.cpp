/*
 * Converts text between the terminal's UTF-8 and the roster's CP932, and makes names and quoted
 * texts harmless to print. ShownName works on CP932 bytes before conversion, while Excerpt and
 * TerminalWidth step through UTF-8 by Utf8Length, counting a malformed byte as one character so
 * that they always advance.
 */
#include "cli/TerminalText.h"

#include <algorithm>

#include "framework/base/Translation.h"
#include "framework/system/Encoding.h"

namespace cli {

namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Two hex digits, high half first: 0x1B gives "\x1b".
std::string Escaped(unsigned char byte) {
    static const char* const kHex = "0123456789abcdef";
    return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
}

bool IsCp932TrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// C1 controls (U+0080 to U+009F): terminals obey them as they do ESC.
bool IsC1Control(const std::string& text, size_t at, size_t length) {
    // These characters are encoded as C2 80 to C2 9F; from C2 A0 on they are printable.
    return length == 2 && text[at] == '\xC2' && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

}  // namespace

size_t Utf8Length(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0x80 to 0xC1 cannot start a sequence: they are continuation bytes or leads of overlong
    // forms. Leads from 0xF5 would pass U+10FFFF.
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t n = 1; n < length; ++n)
        if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80) return 0;
    return length;
}

std::string ToTerminal(const fw::String& text) { return fw::Cp932ToUtf8(text); }

fw::String FromTerminal(const std::string& text) { return fw::Utf8ToCp932(text); }

std::optional<fw::String> FromTerminalExactly(const std::string& text) {
    int replaced = 0;
    fw::String converted = fw::Utf8ToCp932(text, &replaced);
    // The count catches characters replaced by "?"; the round trip catches those that convert but
    // come back as another character.
    if (replaced > 0 || ToTerminal(converted) != text) return std::nullopt;
    return converted;
}

std::string ShownCaption(const fw::String& caption) { return ToTerminal(fw::Translate(caption)); }

std::string ShownName(const fw::String& name) {
    std::string shown;
    fw::String run;  // bytes shown as they are, converted together
    for (size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        // Pairs are taken first because a trail byte may be 0x5C, the backslash: 95 5C is one
        // character and must not be split.
        if (fw::IsLeadByte(byte) && at + 1 < name.size() && IsCp932TrailByte(static_cast<unsigned char>(name[at + 1]))) {
            run += name.substr(at++, 2);
        } else if (IsControl(byte) || byte == '\\') {
            // The pending run goes out first to keep the order. Doubling the backslash keeps a
            // name that literally holds "\x1b" distinct from an escaped control byte.
            shown += ToTerminal(run) + (byte == '\\' ? "\\\\" : Escaped(byte));
            run.clear();
        } else {
            run += name[at];
        }
    }
    return shown + ToTerminal(run);
}

std::string Excerpt(const std::string& text) {
    std::string excerpt;
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++characters) {
        // Tested only while text remains, so 40 characters pass whole and 41 become 40 and "...".
        // An escaped character counts as one, however long its escape.
        if (characters == kExcerptLength) return excerpt + "...";
        const size_t length = std::max<size_t>(Utf8Length(text, at), 1);
        const bool escaped = Utf8Length(text, at) == 0 || IsControl(static_cast<unsigned char>(text[at])) ||
                             IsC1Control(text, at, length);
        for (size_t n = 0; n < length; ++n)
            excerpt += escaped ? Escaped(static_cast<unsigned char>(text[at + n])) : std::string(1, text[at + n]);
        at += length;
    }
    return excerpt;
}

size_t TerminalWidth(const std::string& text) {
    size_t width = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::max<size_t>(Utf8Length(text, at), 1);
        // Half-width katakana, U+FF61 to U+FF9F, run from EF BD A1 to EF BE 9F. Testing length 1
        // first ensures that the third byte exists when it is read.
        const bool narrow = length == 1 || text.compare(at, length, "\xEF\xBF\xBD") == 0 ||
                            (text.compare(at, 2, "\xEF\xBD") == 0 && static_cast<unsigned char>(text[at + 2]) >= 0xA1) ||
                            (text.compare(at, 2, "\xEF\xBE") == 0 && static_cast<unsigned char>(text[at + 2]) <= 0x9F);
        width += narrow ? 1 : 2;
        at += length;
    }
    return width;
}

bool HasControlCharacter(const std::string& text) {
    // Testing single bytes is enough, as every byte of a multibyte UTF-8 sequence is 0x80 or
    // above.
    return std::any_of(text.begin(), text.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

}  // namespace cli
