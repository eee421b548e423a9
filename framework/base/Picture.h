#pragma once
#include <cstdint>
#include <vector>

namespace fw {

// A bitmap in memory: Width × Height pixels of 0xRRGGBB, row by row.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

}  // namespace fw
