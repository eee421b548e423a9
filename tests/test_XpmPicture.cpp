#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <vector>

#include "resources/XpmPicture.h"

namespace {

TEST(DecodeXpm, GivesEachPixelTheColourOfItsCode) {
    const char* const lines[] = {"3 2 2 2", "aa c #102030", "b. \tc #FFfe00  ", "aab.aa", "b.b.aa"};
    const fw::Picture picture = resources::DecodeXpm(lines, std::size(lines));
    EXPECT_EQ(picture.Width, 3);
    EXPECT_EQ(picture.Height, 2);
    EXPECT_EQ(picture.Pixels, (std::vector<std::uint32_t>{0x102030, 0xFFFE00, 0x102030, 0xFFFE00, 0xFFFE00, 0x102030}));
}

TEST(DecodeXpm, RefusesAMalformedPicture) {
    const std::vector<std::vector<const char*>> pictures = {
        {"1 1 1"},                          // a header number missing
        {"1 -1 1 1", "a c #000000", "a"},   // a negative size
        {"0 1 1 1", "a c #000000", ""},     // an empty picture
        {"1 1 1 x", "a c #000000", "a"},    // a number that is none
        {"1 1 1 1", "a c #00000", "a"},     // five hex digits
        {"1 1 1 1", "a c #0000000", "a"},   // seven
        {"1 1 1 1", "a c #00000g", "a"},    // not hex
        {"1 1 1 1", "a s #000000", "a"},    // not a colour key
        {"1 1 1 1", "a c #000000 x", "a"},  // something after the colour
        {"1 1 1 1", "a c #000000"},         // a row missing
        {"2 1 1 1", "a c #000000", "a"},    // a row too short
        {"1 1 1 1", "a c #000000", "b"},    // a code of no colour
    };
    for (const auto& lines : pictures) {
        SCOPED_TRACE(testing::Message() << lines[0] << " / " << (lines.size() > 1 ? lines[1] : ""));
        EXPECT_THROW(resources::DecodeXpm(lines.data(), lines.size()), std::invalid_argument);
    }
}

}  // namespace
