/*
 * Checks the text helpers by comparing fixed inputs with exact results: integer conversion,
 * trimming, placeholder filling and lead-byte detection. Conversion runs from a table in which
 * each row holds either the expected number or a refusal, and a refusal must arrive as
 * ConversionError. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/base/Exception.h"
#include "framework/base/Text.h"

namespace {

struct Conversion {
    const char* text;
    std::optional<int> value;  // nullopt: refused
};

TEST(StrToInt, ConvertsAndRefusesAsEntryTextsNeed) {
    // Decimal stops at 2147483647 on either side of zero, so -2147483648 is refused although an
    // int can hold it. Hexadecimal takes no sign but fills all 32 bits: $80000000 gives the lowest
    // int and $FFFFFFFF gives -1. Leading zeros do not count towards the size.
    const Conversion table[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"2147483647", 2147483647},
        {"-2147483647", -2147483647},
        {"0002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0x1f", 31},
        {"0XaB", 171},
        {"$0000000000FF", 255},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"  12\t", 12},
        {"\x01 $a \x1f", 10},
        {"-$10", std::nullopt},
        {"+$10", std::nullopt},
        {"-0x10", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"$G", std::nullopt},
        {"1.5", std::nullopt},
        {"１２", std::nullopt},
    };
    for (const Conversion& row : table) {
        SCOPED_TRACE(row.text);
        // Asks whether a number is present, not whether it is nonzero, so the row "0" still goes
        // to the equality check.
        if (row.value) {
            EXPECT_EQ(fw::StrToInt(row.text), *row.value);
        } else {
            EXPECT_THROW(fw::StrToInt(row.text), fw::ConversionError);
        }
    }
}

TEST(StrToInt, RefusalNamesTheTrimmedText) {
    try {
        fw::StrToInt("  十二 \t");
        // Reached only when nothing was thrown; without it a conversion that succeeds would pass
        // unnoticed.
        FAIL() << "no failure";
    } catch (const fw::ConversionError& failure) {
        EXPECT_EQ(failure.Message(), "'十二' は整数ではありません");
    }
}

TEST(Text, TrimRemovesCodesUpToBlankAtBothEnds) {
    EXPECT_EQ(fw::Trim(" \t\r\n\x01 武田 信玄 \x1f "), "武田 信玄");
    // 0x7F is a control code too, but it lies above blank (0x20) and stays.
    EXPECT_EQ(fw::Trim("\x20\x7f"), "\x7f");
    EXPECT_EQ(fw::Trim("   "), "");
}

TEST(Text, FormatTextReplacesOnlyTheFirstPlaceholder) {
    // An empty argument still uses up its placeholder, which leaves the two blanks around it.
    EXPECT_EQ(fw::FormatText("ﾌｧｲﾙ %s は開けません", ""), "ﾌｧｲﾙ  は開けません");
    EXPECT_EQ(fw::FormatText("%s and %s", "a"), "a and %s");
    EXPECT_EQ(fw::FormatText("none", "a"), "none");
}

TEST(Text, FormatTextFillsThePlaceholdersInOrderNeverInsideAnArgument) {
    EXPECT_EQ(fw::FormatText("%s (%s; %s)", {"a", "1", "2"}), "a (1; 2)");
    // The search goes on behind the inserted text; searching it again would give "100x is %s".
    EXPECT_EQ(fw::FormatText("%s is %s", {"100%s", "x"}), "100%s is x");  // a file named "100%s"
    EXPECT_EQ(fw::FormatText("%s, %s", {"a"}), "a, %s");
    EXPECT_EQ(fw::FormatText("%s", {"a", "b"}), "a");
}

TEST(Text, IntToStrAndLeadBytes) {
    EXPECT_EQ(fw::IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(fw::IntToStr(0), "0");
    // The values sit at the edges of the ranges 0x81 to 0x9F and 0xE0 to 0xFC; int{lead} prints a
    // failing byte as a number, not a character.
    for (unsigned char lead : {0x81, 0x95, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(fw::IsLeadByte(lead)) << int{lead};
    for (unsigned char single : {0x5C, 0x80, 0xA0, 0xA6, 0xDF, 0xFD}) EXPECT_FALSE(fw::IsLeadByte(single)) << int{single};
}

}  // namespace
