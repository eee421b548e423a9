#include "framework/system/Encoding.h"

#include "framework/system/EncodingSteps.h"
#include "framework/system/WideText.h"

namespace fw {

namespace {

using encoding::Cp932Length;
using encoding::IsAscii;
using encoding::Utf8Length;

// Converts text piece by piece (a character, or the bytes length counts
// as one); each piece that fails becomes the replacement.
template <typename Piece, typename Length>
std::string ConvertByPieces(const std::string& text, Piece convert, Length length, const std::string& replacement,
                            int* replaced) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            result += text[at++];
            continue;
        }
        const std::size_t size = length(text, at);
        if (std::optional<std::string> piece = convert(text.substr(at, size))) {
            result += *piece;
        } else {
            result += replacement;
            if (replaced) ++*replaced;
        }
        at += size;
    }
    return result;
}

std::optional<std::string> Utf8FromCp932(const String& piece) {
    std::optional<std::wstring> wide = win32::WideFromCp932(piece);
    if (!wide) return std::nullopt;
    return win32::Utf8FromWide(*wide);
}

std::optional<String> Cp932FromUtf8(const std::string& piece) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(piece);
    if (!wide) return std::nullopt;
    return win32::Cp932FromWide(*wide);
}

}  // namespace

// Character by character, so that each one that does not convert is
// replaced on its own.
std::string Cp932ToUtf8(const String& text, const char* replacement) {
    if (IsAscii(text)) return text;
    return ConvertByPieces(text, Utf8FromCp932, Cp932Length, replacement, nullptr);
}

String Utf8ToCp932(const std::string& text, int* replaced, const char* replacement) {
    if (IsAscii(text)) return text;
    return ConvertByPieces(text, Cp932FromUtf8, Utf8Length, replacement, replaced);
}

}  // namespace fw
