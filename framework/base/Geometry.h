/*
 * Plain integer sizes and rectangles, zero by default and compared member by member.
 */
#pragma once

namespace fw {

struct Size {
    int Width = 0;
    int Height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace fw
