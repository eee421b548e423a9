#pragma once
// The JSON forms of vokta-roster's output. Strings are UTF-8 with every
// control character escaped, so any JSON reader takes them.
#include <string>

#include "cli/RosterFile.h"

namespace cli {

// text as a JSON string literal.
std::string JsonString(const std::string& text);

// One record as an object: {"index": 14, "name": "...", "age": 100, ...},
// an attribute by its alias, in the order of roster::Attributes.
std::string JsonRecord(const RosterRecord& record);

}  // namespace cli
