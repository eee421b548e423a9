#include "framework/ui/Utf8Edit.h"

#include <algorithm>

namespace fw {

namespace {

// The byte where character count begins: the end past the last one, or
// for a negative count.
std::size_t CharacterStart(const std::string& text, int count) {
    std::size_t at = 0;
    for (int seen = 0; at < text.size() && (count < 0 || seen < count); ++seen)
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

}  // namespace

std::string ReplaceCharacters(const std::string& text, int start, int end, const std::string& replacement) {
    std::size_t from = CharacterStart(text, start), to = std::max(from, CharacterStart(text, end));
    return text.substr(0, from) + replacement + text.substr(to);
}

}  // namespace fw
