// The command-line tool's edge between the terminal's UTF-8 and CP932.
#include <gtest/gtest.h>

#include "cli/TerminalText.h"
#include "tests/support/TestSupport.h"

using test_support::Utf8;

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(TerminalText, Cp932BecomesUtf8WithReplacementsForWhatDoesNotDecode) {
    EXPECT_EQ(cli::ToTerminal("年齢 ab"), Utf8(u8"年齢 ab"));
    EXPECT_EQ(cli::ToTerminal("ｱ"), Utf8(u8"ｱ"));                     // half-width katakana, one byte
    EXPECT_EQ(cli::ToTerminal("a\x80z"), "a" + kReplacement + "z");    // no such single byte
    EXPECT_EQ(cli::ToTerminal("\x85\x40"), kReplacement);              // an unassigned pair counts once
    EXPECT_EQ(cli::ToTerminal("a\x88"), "a" + kReplacement);           // a lead byte cut off at the end
}

// Outside the test macros, which spell their arguments out in CP932.
const std::string kUmlaut = Utf8(u8"ü");
const std::string kWaveDash = Utf8(u8"〜");  // U+301C; CP932 gives it back as U+FF5E

TEST(TerminalText, Utf8BecomesCp932WithQuestionMarksForWhatCp932CannotHold) {
    EXPECT_EQ(cli::FromTerminal(Utf8(u8"年齢=5")), "年齢=5");
    EXPECT_EQ(cli::FromTerminal(kUmlaut + "5"), "?5");
    EXPECT_EQ(cli::FromTerminal("\xFF" "5"), "?5");  // not UTF-8 at all
}

TEST(TerminalText, ExactConversionRefusesWhatWouldNameAnotherFile) {
    EXPECT_EQ(cli::FromTerminalExactly(Utf8(u8"/tmp/武将/busyo.bin")), "/tmp/武将/busyo.bin");
    EXPECT_EQ(cli::FromTerminalExactly(Utf8(u8"～.bin")), "～.bin");  // U+FF5E, CP932's own tilde
    EXPECT_EQ(cli::FromTerminalExactly(kWaveDash + ".bin"), std::nullopt);
    EXPECT_EQ(cli::FromTerminalExactly(kUmlaut + ".bin"), std::nullopt);
    EXPECT_EQ(cli::FromTerminalExactly("\xFF.bin"), std::nullopt);
}

}  // namespace

namespace {

TEST(TerminalText, ShownNamesEscapeControlCharactersAndBackslashesButNotDoubleByteCharacters) {
    struct Case {
        std::string name;  // CP932 bytes
        std::string shown;
    };
    const Case cases[] = {
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {std::string("\r\n\x7f\t", 4), "\\x0d\\x0a\\x7f\\x09"},
        {"C:\\", "C:\\\\"},
        {"\x83\x5c", Utf8(u8"ソ")},              // 0x5C as a trail byte is no backslash
        {"\x81\x1b", kReplacement + "\\x1b"},  // a lead byte before a control character stands alone
        {"\x80", kReplacement},
    };
    for (const Case& c : cases) EXPECT_EQ(cli::ShownName(c.name), c.shown);
}

TEST(TerminalText, ExcerptsAreShortAndEscapeWhatIsNotPlainUtf8) {
    EXPECT_EQ(cli::Excerpt("40"), "40");
    EXPECT_EQ(cli::Excerpt(std::string("40\0", 3)), "40\\x00");
    EXPECT_EQ(cli::Excerpt("\xFF" + Utf8(u8"年") + "\xC2\x9B"), "\\xff" + Utf8(u8"年") + "\\xc2\\x9b");  // C1 CSI
    EXPECT_EQ(cli::Excerpt(std::string(1000, 'x')), std::string(cli::kExcerptLength, 'x') + "...");
    const std::string years = [] {
        std::string text;
        for (int i = 0; i < 100; ++i) text += Utf8(u8"年");
        return text;
    }();
    EXPECT_EQ(cli::Excerpt(years), years.substr(0, 3 * cli::kExcerptLength) + "...") << "cut between characters";
}

TEST(TerminalText, WidthCountsColumnsAsCp932Bytes) {
    EXPECT_EQ(cli::TerminalWidth("ab"), 2u);
    EXPECT_EQ(cli::TerminalWidth(Utf8(u8"武将名")), 6u);
    EXPECT_EQ(cli::TerminalWidth(Utf8(u8"ｱｲﾟ")), 3u);  // half-width katakana
    EXPECT_EQ(cli::TerminalWidth(kReplacement), 1u);
}

}  // namespace
