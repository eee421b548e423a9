#include "cli/TerminalText.h"

#include <algorithm>

#include "framework/system/Encoding.h"

namespace cli {

namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

std::string Escaped(unsigned char byte) {
    static const char* const kHex = "0123456789abcdef";
    return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
}

bool IsCp932TrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The length of the well-formed UTF-8 sequence at text[at], 0 for none.
// C1 controls (U+0080 to U+009F) count as none: terminals obey them too.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t n = 1; n < length; ++n)
        if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80) return 0;
    if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) return 0;
    return length;
}

}  // namespace

std::string ToTerminal(const fw::String& text) { return fw::Cp932ToUtf8(text); }

fw::String FromTerminal(const std::string& text) { return fw::Utf8ToCp932(text); }

std::optional<fw::String> FromTerminalExactly(const std::string& text) {
    int replaced = 0;
    fw::String converted = fw::Utf8ToCp932(text, &replaced);
    if (replaced > 0 || ToTerminal(converted) != text) return std::nullopt;
    return converted;
}

std::string ShownName(const fw::String& name) {
    std::string shown;
    fw::String run;  // bytes shown as they are, converted together
    for (size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (fw::IsLeadByte(byte) && at + 1 < name.size() && IsCp932TrailByte(static_cast<unsigned char>(name[at + 1]))) {
            run += name.substr(at++, 2);
        } else if (IsControl(byte) || byte == '\\') {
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
        if (characters == kExcerptLength) return excerpt + "...";
        const size_t length = Utf8SequenceLength(text, at);
        const auto byte = static_cast<unsigned char>(text[at]);
        if (length == 0 || IsControl(byte)) excerpt += Escaped(byte);
        else excerpt += text.substr(at, length);
        at += std::max<size_t>(length, 1);
    }
    return excerpt;
}

size_t TerminalWidth(const std::string& text) {
    size_t width = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = std::max<size_t>(Utf8SequenceLength(text, at), 1);
        const bool narrow = length == 1 || text.compare(at, length, "\xEF\xBF\xBD") == 0 ||
                            (text.compare(at, 2, "\xEF\xBD") == 0 && static_cast<unsigned char>(text[at + 2]) >= 0xA1) ||
                            (text.compare(at, 2, "\xEF\xBE") == 0 && static_cast<unsigned char>(text[at + 2]) <= 0x9F);
        width += narrow ? 1 : 2;
        at += length;
    }
    return width;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

}  // namespace cli
