#include "framework/base/Text.h"

#include <cstdint>

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"

namespace fw {

String Trim(const String& text) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and count as
    // blanks, cutting into Japanese text.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

String FormatText(const String& format, std::initializer_list<String> arguments) {
    String text;
    size_t from = 0;
    for (const String& argument : arguments) {
        size_t at = format.find("%s", from);
        if (at == String::npos) break;
        text += format.substr(from, at - from) + argument;
        from = at + 2;
    }
    return text + format.substr(from);
}

String FormatText(const String& format, const String& argument) { return FormatText(format, {argument}); }

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    // An "a" is worth 10, which base 16 accepts and base 10 refuses.
    return value < base ? value : -1;
}

// Length of the hexadecimal prefix that text starts with, or 0.
size_t HexPrefixLength(const String& text) {
    // Needs a non-empty text; StrToInt has refused the empty one before.
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
    return 0;
}

}  // namespace

int StrToInt(const String& text) {
    const String trimmed = Trim(text);
    auto refuse = [&] { return ConversionError(FormatText(Translate("'%s' は整数ではありません"), trimmed)); };
    if (trimmed.empty()) throw refuse();

    size_t digitsStart = HexPrefixLength(trimmed);
    const bool hex = digitsStart > 0;
    const bool negative = !hex && trimmed[0] == '-';
    if (!hex && (trimmed[0] == '-' || trimmed[0] == '+')) digitsStart = 1;
    if (digitsStart == trimmed.size()) throw refuse();

    const int base = hex ? 16 : 10;
    const uint64_t limit = hex ? 0xFFFFFFFFu : 2147483647u;
    uint64_t value = 0;
    for (size_t i = digitsStart; i < trimmed.size(); ++i) {
        int digit = DigitValue(trimmed[i], base);
        if (digit < 0) throw refuse();
        value = value * base + digit;
        if (value > limit) throw refuse();
    }
    // Hexadecimal values are 32-bit two's complement: $FFFFFFFF is -1.
    const auto result = static_cast<int32_t>(static_cast<uint32_t>(value));
    return negative ? -result : result;
}

String IntToStr(int value) { return std::to_string(value); }

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::size_t CharacterLength(const String& text, std::size_t at) {
    return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace fw
