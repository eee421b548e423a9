// Edits by character positions in UTF-8 text, as a screen reader types.
#include <gtest/gtest.h>

#include "framework/ui/Utf8Edit.h"

namespace {

TEST(Utf8Edit, PositionsCountCharactersNotBytes) {
    // "年齢" in UTF-8: two characters of three bytes each.
    const std::string age = "\xE5\xB9\xB4\xE9\xBD\xA2";
    const struct {
        std::string Text;
        int Start, End;
        std::string Replacement, Result;
    } cases[] = {
        {"0", 0, -1, "101", "101"},                                  // the whole text
        {"10", 2, 2, "1", "101"},                                    // appended at the end
        {"11", 1, 1, "0", "101"},                                    // inserted inside
        {"1001", 1, 2, "", "101"},                                   // one deleted
        {age, 1, 1, "x", "\xE5\xB9\xB4x\xE9\xBD\xA2"},               // between two characters
        {age, 0, 1, "", "\xE9\xBD\xA2"},                             // the first character whole
        {age, 5, 9, "!", age + "!"},                                 // past the end: at the end
        {"abc", 2, 1, "X", "abXc"},                                  // end before start: an insert
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::ReplaceCharacters(c.Text, c.Start, c.End, c.Replacement), c.Result)
            << c.Text << " " << c.Start << ".." << c.End;
}

}  // namespace
