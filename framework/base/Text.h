#pragma once
// Texts are byte strings in code page 932 (Shift-JIS), as the roster is.
#include <initializer_list>
#include <string>

namespace fw {

using String = std::string;

// Removes leading and trailing characters of code 32 or below.
String Trim(const String& text);

// Replaces the "%s" of format, in order, by the arguments, in one pass, so
// an argument's own "%s" stays as it is; a "%s" beyond the arguments stays.
String FormatText(const String& format, std::initializer_list<String> arguments);
// Replaces the first "%s" of format by argument.
String FormatText(const String& format, const String& argument);

// Converts an entry text to an integer: trimmed, then an optional sign and
// decimal digits within +-2147483647, or "$", "x", "X", "0x", "0X" and
// hexadecimal digits fitting 32 bits (two's complement). Anything else throws
// ConversionError "'%s' は整数ではありません" with the trimmed text.
int StrToInt(const String& text);

// Decimal form of value, "-" for negatives, no leading zeros.
String IntToStr(int value);

// True when byte c starts a double-byte Shift-JIS character.
bool IsLeadByte(unsigned char c);

// The length in bytes of the character at position at of text: 2 for a
// double-byte one, 1 otherwise (also for a lead byte that ends the text).
std::size_t CharacterLength(const String& text, std::size_t at);

// c with the ASCII capitals A to Z made small.
char LowerAscii(char c);

}  // namespace fw
