#pragma once
// An edit of a UTF-8 text by character positions, as assistive technologies
// ask for one: positions past the end (or -1) mean the end.
#include <string>

namespace fw {

// The characters from start to end replaced by replacement.
std::string ReplaceCharacters(const std::string& text, int start, int end, const std::string& replacement);

}  // namespace fw
