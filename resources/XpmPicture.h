#pragma once
// Decodes the X PixMap text form the pictures of this folder are kept in:
// a header "width height colours characters-per-pixel", one line
// "<code> c #rrggbb" per colour, then one line of codes per row.
#include <cstddef>

#include "framework/base/Picture.h"

namespace resources {

// lines holds count strings, the whole picture. A malformed picture throws
// std::invalid_argument: the pictures are part of the program, so a test
// decodes each one.
fw::Picture DecodeXpm(const char* const* lines, std::size_t count);

}  // namespace resources
