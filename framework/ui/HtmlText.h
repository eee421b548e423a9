#pragma once
// The text of an HTML page as a screen reader reads it: without its tags
// and its head, a line for each paragraph, heading, list item and table
// row, cells apart by a space, the common character entities decoded, runs
// of blanks as one space. UTF-8 in and out.
#include <string>

namespace fw {

std::string HtmlText(const std::string& html);

}  // namespace fw
