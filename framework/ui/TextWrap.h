#pragma once
// Breaking a CP932 text into lines no wider than a limit, for message boxes.
// Explicit line ends ("\n", "\r\n", "\r") are kept. Inside a line a break may
// fall where Japanese allows one: between two characters of which one is
// Japanese (double-byte or half-width kana), never before closing
// punctuation and small kana (。、）」 and the like) nor after opening
// brackets (（「 and the like); and after a blank, "/" or "\". A line with
// no such place that fits is broken before the character that does not fit.
#include <functional>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// width measures a CP932 text in the box's font.
std::vector<String> WrapText(const String& text, int maxWidth, const std::function<int(const String&)>& width);

}  // namespace fw
