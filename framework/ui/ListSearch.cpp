/*
 * Finds list items by prefix or substring. Both searches hand a predicate to NextMatching, which
 * walks the list circularly, and both compare through HoldsAt, which moves by whole characters.
 */
#include "framework/ui/ListSearch.h"

#include <functional>

namespace fw {

namespace {

// True when text at position at holds part, character by character.
bool HoldsAt(const String& text, std::size_t at, const String& part) {
    if (at + part.size() > text.size()) return false;
    for (std::size_t i = 0; i < part.size();) {
        std::size_t length = CharacterLength(part, i);
        // Differing lengths mean a single-byte character faces a double-byte one, which cannot
        // match.
        if (CharacterLength(text, at + i) != length) return false;
        if (length == 1 ? LowerAscii(text[at + i]) != LowerAscii(part[i])
                        : text.compare(at + i, 2, part, i, 2) != 0)
            return false;
        i += length;
    }
    return true;
}

bool Contains(const String& text, const String& part) {
    // Advancing by character length keeps a comparison from starting on a trail byte.
    for (std::size_t at = 0; at + part.size() <= text.size(); at += CharacterLength(text, at))
        if (HoldsAt(text, at, part)) return true;
    return false;
}

int NextMatching(const std::vector<String>& items, int current, const std::function<bool(const String&)>& match) {
    int count = static_cast<int>(items.size());
    // An index outside the list counts as no selection, so the search starts at item 0.
    int from = current < 0 || current >= count ? -1 : current;
    for (int step = 1; step <= count; ++step) {
        // With 3 items and current 1 the order is 2, 0, 1.
        int index = (from + step) % count;
        if (match(items[index])) return index;
    }
    return -1;
}

}  // namespace

int NextStartingWith(const std::vector<String>& items, int current, const String& character) {
    if (character.empty()) return -1;
    return NextMatching(items, current, [&](const String& item) { return HoldsAt(item, 0, character); });
}

int NextContaining(const std::vector<String>& items, int current, const String& text) {
    if (text.empty()) return -1;
    return NextMatching(items, current, [&](const String& item) { return Contains(item, text); });
}

String FirstCharacter(const String& text) { return text.empty() ? String() : text.substr(0, CharacterLength(text, 0)); }

}  // namespace fw
