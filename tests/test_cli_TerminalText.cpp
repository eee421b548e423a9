// The command-line tool's edge between the terminal's UTF-8 and CP932.
#include <gtest/gtest.h>

#include "cli/TerminalText.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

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
