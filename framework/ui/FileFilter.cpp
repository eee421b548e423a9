/*
 * Splits a dialog filter into choices and matches file names against their wildcard patterns.
 * MatchFrom compares character by character, stepping by CharacterLength so that a double-byte
 * character counts as one, and calls itself to try each length a star can take.
 */
#include "framework/ui/FileFilter.h"

#include <algorithm>

namespace fw {

namespace {

std::vector<String> Split(const String& text, char separator) {
    // Starting with one empty part means empty text gives one empty part, and adjacent separators
    // give an empty part between them.
    std::vector<String> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// Only single-byte characters are folded; double-byte ones must be equal byte for byte.
bool SameChar(const String& a, std::size_t i, std::size_t aLength, const String& b, std::size_t j,
              std::size_t bLength) {
    if (aLength != bLength) return false;
    if (aLength == 1) return LowerAscii(a[i]) == LowerAscii(b[j]);
    return a.compare(i, aLength, b, j, bLength) == 0;
}

bool MatchFrom(const String& name, std::size_t i, const String& pattern, std::size_t j) {
    while (j < pattern.size()) {
        if (pattern[j] == '*') {
            // Tries the empty run first, then one character more each time. For "ab.c" against
            // "*.c" the rest fails at 0 and 1 and matches at 2. The end of the name is tried too,
            // so a trailing star matches nothing left.
            for (std::size_t k = i;; k += CharacterLength(name, k)) {
                if (MatchFrom(name, k, pattern, j + 1)) return true;
                if (k >= name.size()) return false;
            }
        }
        if (i >= name.size()) return false;
        std::size_t nameLength = CharacterLength(name, i), patternLength = CharacterLength(pattern, j);
        if (!(pattern[j] == '?' || SameChar(name, i, nameLength, pattern, j, patternLength))) return false;
        i += nameLength;
        j += patternLength;
    }
    return i == name.size();
}

}  // namespace

std::vector<FilterChoice> ParseFilter(const String& filter) {
    std::vector<String> parts = Split(filter, '|');
    std::vector<FilterChoice> choices;
    // "Text|*.txt;*.log|All" splits into three parts: the first two make a choice with two
    // patterns, and "All" is dropped as i + 1 reaches 3.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) choices.push_back({parts[i], Split(parts[i + 1], ';')});
    return choices;
}

bool MatchesPattern(const String& name, const String& pattern) { return MatchFrom(name, 0, pattern, 0); }

bool MatchesChoice(const String& name, const FilterChoice& choice) {
    return std::any_of(choice.Patterns.begin(), choice.Patterns.end(),
                       [&](const String& pattern) { return MatchesPattern(name, pattern); });
}

}  // namespace fw
