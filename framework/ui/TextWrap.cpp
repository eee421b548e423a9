#include "framework/ui/TextWrap.h"

#include <algorithm>
#include <string_view>

namespace fw {

namespace {

// Characters a line may not start with, and ones it may not end with; the
// double-byte ones as CP932 pairs, half-width ones as single bytes.
constexpr std::string_view kNoStart[] = {
    "。", "、", "，", "．", "・", "：", "；", "？", "！", "ー", "）", "」", "』", "】", "〕", "］", "｝",
    "〉", "》", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ",
    "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "々", "ゝ", "ゞ", "ヽ", "ヾ", "’", "”", "゛", "゜",
    ")", "]", "}", ",", ".", ":", ";", "?", "!", "'", "\""};
constexpr std::string_view kNoEnd[] = {"（", "「", "『", "【", "〔", "［", "｛", "〈", "《", "‘", "“",
                                       "(", "[", "{"};

bool IsHalfWidthKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }
// Half-width 。「」、 and the small kana, long vowel and sound marks.
bool IsHalfWidthNoStart(unsigned char c) {
    return c == 0xA1 || c == 0xA3 || c == 0xA4 || (c >= 0xA7 && c <= 0xB0) || c == 0xDE || c == 0xDF;
}

template <std::size_t N>
bool In(std::string_view character, const std::string_view (&set)[N]) {
    return std::find(std::begin(set), std::end(set), character) != std::end(set);
}

bool IsJapanese(std::string_view c) {
    return c.size() == 2 || IsHalfWidthKana(static_cast<unsigned char>(c[0]));
}

bool NoStart(std::string_view c) {
    return In(c, kNoStart) || (c.size() == 1 && IsHalfWidthNoStart(static_cast<unsigned char>(c[0])));
}

bool NoEnd(std::string_view c) { return In(c, kNoEnd) || (c.size() == 1 && static_cast<unsigned char>(c[0]) == 0xA2); }

// True when a line may end after a and the next start with b.
bool MayBreakBetween(std::string_view a, std::string_view b) {
    if (NoStart(b) || NoEnd(a)) return false;
    if (a == " " || a == "/" || a == "\\") return true;
    return IsJapanese(a) || IsJapanese(b);
}

std::vector<std::string_view> Characters(const String& line) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = CharacterLength(line, i);
        characters.push_back(std::string_view(line).substr(i, length));
        i += length;
    }
    return characters;
}

String Join(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
    String text;
    for (std::size_t k = from; k < to; ++k) text += characters[k];
    return text;
}

void WrapLine(const String& line, int maxWidth, const std::function<int(const String&)>& width,
              std::vector<String>& lines) {
    std::vector<std::string_view> characters = Characters(line);
    std::size_t start = 0;    // the first character of the line being filled
    std::size_t breakAt = 0;  // the last place after start a break may fall
    for (std::size_t i = start + 1; i < characters.size(); ++i) {
        if (MayBreakBetween(characters[i - 1], characters[i])) breakAt = i;
        if (width(Join(characters, start, i + 1)) <= maxWidth) continue;
        std::size_t end = breakAt > start ? breakAt : i;
        lines.push_back(Join(characters, start, end));
        start = end;
        breakAt = 0;
        i = start;  // the next line is filled from its first character again
    }
    lines.push_back(Join(characters, start, characters.size()));
}

}  // namespace

std::vector<String> WrapText(const String& text, int maxWidth, const std::function<int(const String&)>& width) {
    std::vector<String> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size();
        if (!end && CharacterLength(text, i) == 2) {
            ++i;  // a trail byte is never a line end
            continue;
        }
        if (!end && text[i] != '\n' && text[i] != '\r') continue;
        WrapLine(text.substr(begin, i - begin), maxWidth, width, lines);
        if (!end && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    return lines;
}

}  // namespace fw
