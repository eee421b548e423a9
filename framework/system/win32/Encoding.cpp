#include "framework/system/Encoding.h"

#include <windows.h>

#include <climits>

#include "framework/system/EncodingSteps.h"
#include "framework/system/win32/WideText.h"

namespace fw {

namespace {

using encoding::Cp932Length;
using encoding::IsAscii;
using encoding::Utf8Length;

// UTF-16 as CP932, exactly: nothing when a character has no CP932 form
// (no best-fit look-alikes either, so the text converts back unchanged).
std::optional<String> Cp932FromWide(const std::wstring& wide) {
    if (wide.empty()) return String();
    if (wide.size() > INT_MAX / 2) return std::nullopt;
    const int length = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int needed = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr, &usedDefault);
    if (needed <= 0 || usedDefault) return std::nullopt;
    String text(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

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

// Code page 932 of Windows maps the single bytes 0x80, 0xA0 and 0xFD to 0xFF,
// which CP932 leaves unassigned, to control and private characters; here
// they do not decode, as with glibc.
bool IsUnassignedSingleByte(const String& piece) {
    const auto c = static_cast<unsigned char>(piece[0]);
    return piece.size() == 1 && (c == 0x80 || c == 0xA0 || c >= 0xFD);
}

std::optional<std::string> Utf8FromCp932(const String& piece) {
    if (IsUnassignedSingleByte(piece)) return std::nullopt;
    std::optional<std::wstring> wide = win32::WideFromCp932(piece);
    if (!wide) return std::nullopt;
    return win32::Utf8FromWide(*wide);
}

std::optional<String> Cp932FromUtf8(const std::string& piece) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(piece);
    if (!wide) return std::nullopt;
    std::optional<String> converted = Cp932FromWide(*wide);
    if (!converted || IsUnassignedSingleByte(*converted)) return std::nullopt;
    return converted;
}

}  // namespace

// Character by character, so that each one that does not convert is
// replaced on its own.
std::string Cp932ToUtf8(const String& text, const char* replacement) {
    if (IsAscii(text)) return text;
    return ConvertByPieces(text, Utf8FromCp932, Cp932Length, replacement, nullptr);
}

String Utf8ToCp932(const std::string& text, int* replaced) {
    if (IsAscii(text)) return text;
    return ConvertByPieces(text, Cp932FromUtf8, Utf8Length, "?", replaced);
}

}  // namespace fw
