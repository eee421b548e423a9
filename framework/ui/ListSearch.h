#pragma once
// Finding an item of a list by its text, as a person looks for a name:
// ASCII letters match without regard to case; a double-byte character is
// one character and matches only itself, so a text never matches the
// trail byte of a character. Both searches start after current (from the
// top when current is -1) and wrap round, so current itself comes last;
// -1 when no item matches.
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// The next item whose text starts with character (one character).
int NextStartingWith(const std::vector<String>& items, int current, const String& character);

// The next item whose text contains text; -1 for an empty text.
int NextContaining(const std::vector<String>& items, int current, const String& text);

// The first character of text (one or two bytes); "" for an empty text.
String FirstCharacter(const String& text);

}  // namespace fw
