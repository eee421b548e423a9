#pragma once
#include <cstdint>

#include "framework/base/Text.h"

namespace fw {

// 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color Black = 0x000000;
constexpr Color Gray = 0x808080;

struct Font {
    String Name;      // the face as the window description names it
    int Height = 12;  // character height in pixels
    bool Bold = false;
    bool Italic = false;
    Color FontColor = Black;
    bool operator==(const Font&) const = default;
};

}  // namespace fw
