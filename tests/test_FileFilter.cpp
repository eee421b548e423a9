// A file dialog's filter: its choices, and the names its patterns take.
#include <gtest/gtest.h>

#include "framework/ui/FileFilter.h"

namespace {

TEST(FileFilter, ParsesDescriptionsAndTheirPatternLists) {
    // The fields between the bars go in pairs, a description and then its patterns. Five fields
    // make two pairs, and the fifth has no partner and yields no choice. Semicolons part the
    // patterns inside one field.
    std::vector<fw::FilterChoice> choices =
        fw::ParseFilter("セーブデータ（BUSYO.BIN）|busyo.bin|すべて|*.bin;*.dat|余り");
    // A fatal check, because the lines below index both choices.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].Description, "セーブデータ（BUSYO.BIN）");
    EXPECT_EQ(choices[0].Patterns, (std::vector<fw::String>{"busyo.bin"}));
    EXPECT_EQ(choices[1].Patterns, (std::vector<fw::String>{"*.bin", "*.dat"}));
    EXPECT_TRUE(fw::ParseFilter("").empty());
}

TEST(FileFilter, PatternsMatchWholeNamesIgnoringTheCaseOfLetters) {
    struct Case {
        const char* Name;
        const char* Pattern;
        bool Expected;
    };
    // A star may take nothing, so ".bin" passes "*.bin", while "?" needs exactly one character and
    // fails on the empty name. "*c*c" needs two letters c: "abcc" has them, "abc" does not.
    const Case cases[] = {
        {"busyo.bin", "busyo.bin", true},   {"BUSYO.BIN", "busyo.bin", true},
        {"Busyo.Bin", "BUSYO.BIN", true},   {"busyo.bin.bak", "busyo.bin", false},
        {"xbusyo.bin", "busyo.bin", false}, {"busyo.bi", "busyo.bin", false},
        {"save.BIN", "*.bin", true},        {".bin", "*.bin", true},
        {"save.bin", "*", true},            {"", "*", true},
        {"", "?", false},                   {"a1.bin", "a?.bin", true},
        {"a12.bin", "a?.bin", false},       {"a.b.c", "*.*", true},
        {"abc", "*c*c", false},             {"abcc", "*c*c", true},
        // A double-byte character is one character, its second byte never a
        // letter: "ア" is 83 41 ("A" after the lead byte), "ヂ" is 83 61.
        {"ア.bin", "?.bin", true},          {"ア.bin", "ヂ.bin", false},
        {"武将.bin", "*.BIN", true},        {"武将", "武?", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::MatchesPattern(c.Name, c.Pattern), c.Expected) << c.Name << " ~ " << c.Pattern;
}

TEST(FileFilter, AChoiceTakesANameThatAnyOfItsPatternsTakes) {
    fw::FilterChoice choice{"", {"*.bin", "*.dat"}};
    // "a.DAT" fails the first pattern and passes the second, so one match is enough.
    EXPECT_TRUE(fw::MatchesChoice("a.DAT", choice));
    EXPECT_FALSE(fw::MatchesChoice("a.txt", choice));
}

}  // namespace
