#pragma once
// A file dialog's filter, "description|pattern|description|pattern...",
// each pattern list one or more patterns separated by ";": the choices it
// offers, and which file names a pattern takes.
#include <vector>

#include "framework/base/Text.h"

namespace fw {

struct FilterChoice {
    String Description;
    std::vector<String> Patterns;
};

// The filter's choices in order; a last description with no patterns after
// it is left out.
std::vector<FilterChoice> ParseFilter(const String& filter);

// True when name matches pattern: "*" takes any run of characters, "?" one
// character, and letters compare without regard to case (ASCII letters
// only; the second byte of a double-byte character is never folded).
bool MatchesPattern(const String& name, const String& pattern);
// True when name matches one of the choice's patterns.
bool MatchesChoice(const String& name, const FilterChoice& choice);

}  // namespace fw
