#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/ListSearch.h"

namespace {

const std::vector<fw::String> kNames = {
    "松原義太", "Abe", "杉田正吉", "abc", "松本", "", "能見十蔵", "最後の武将",
};

struct Case {
    int current;
    const char* text;
    int found;
};

TEST(ListSearch, TypeAheadFindsTheNextItemStartingWithTheCharacter) {
    const Case table[] = {
        {-1, "松", 0}, {0, "松", 4}, {4, "松", 0},  // wraps round
        {-1, "a", 1},  {1, "a", 3},  {3, "A", 1},   // ASCII case ignored
        {-1, "杉", 2}, {2, "杉", 2},                 // the only match: itself
        {-1, "z", -1}, {-1, "", -1},
        {-1, "b", -1},  // "Abe" holds b, but does not start with it
        {99, "松", 0},  // out of range: from the top
    };
    for (const Case& c : table)
        EXPECT_EQ(fw::NextStartingWith(kNames, c.current, c.text), c.found) << c.current << " " << c.text;
}

TEST(ListSearch, FindsTheNextItemContainingTheText) {
    const Case table[] = {
        {-1, "武将", 7}, {7, "武将", 7}, {-1, "最後の武将", 7},
        {-1, "正吉", 2}, {-1, "B", 1}, {1, "B", 3}, {3, "b", 1},
        {-1, "松", 0}, {0, "松", 4},
        {-1, "十", 6},
        // "\" (0x5C) is the trail byte of 能 and 十, yet no character there.
        {-1, "\\", -1},
        {-1, "", -1}, {-1, "織田", -1},
    };
    for (const Case& c : table)
        EXPECT_EQ(fw::NextContaining(kNames, c.current, c.text), c.found) << c.current << " " << c.text;
    EXPECT_EQ(fw::NextContaining({}, -1, "a"), -1);
}

TEST(ListSearch, FirstCharacterKeepsADoubleByteCharacterWhole) {
    EXPECT_EQ(fw::FirstCharacter("松原"), "松");
    EXPECT_EQ(fw::FirstCharacter("ab"), "a");
    EXPECT_EQ(fw::FirstCharacter(""), "");
}

}  // namespace
