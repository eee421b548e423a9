#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Text.h"
#include "framework/ui/TextWrap.h"

namespace {

// A font where a single-byte character is 1 unit wide and a double-byte one 2.
int Units(const fw::String& text) { return static_cast<int>(text.size()); }

struct Case {
    const char* text;
    int maxWidth;
    std::vector<fw::String> lines;
};

TEST(WrapText, BreaksWhereJapaneseAndPathsAllow) {
    const Case table[] = {
        {"短い文", 20, {"短い文"}},
        {"", 10, {""}},
        {"一行目\n二行目\r\n三\r四", 20, {"一行目", "二行目", "三", "四"}},
        {"あいうえおかき", 6, {"あいう", "えおか", "き"}},
        // Not before 。、） nor small kana; not after （.
        {"あいう。えお", 6, {"あい", "う。え", "お"}},
        {"ああ、、いい", 6, {"あ", "あ、、", "いい"}},
        {"ああ（い", 6, {"ああ", "（い"}},
        {"ああっい", 4, {"あ", "あっ", "い"}},
        // ASCII words break at blanks; a path after "/" or "\".
        {"open the file now", 9, {"open the ", "file now"}},
        {"/home/user/save/busyo.bin", 12, {"/home/user/", "save/", "busyo.bin"}},
        {"C:\\Games\\Save\\busyo.bin", 10, {"C:\\Games\\", "Save\\", "busyo.bin"}},
        // No place to break: broken where the width runs out.
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        // A double-byte character is never split, even when wider than the
        // limit; its trail byte 0x5C is no "\" to break at.
        {"能能能", 3, {"能", "能", "能"}},
        {"能見十蔵abc", 8, {"能見十蔵", "abc"}},
        // The message of a failed load: half-width katakana, a path, kana.
        {"ﾌｧｲﾙ /tmp/a/busyo.bin は開けません", 16, {"ﾌｧｲﾙ /tmp/a/", "busyo.bin は開け", "ません"}},
        // Half-width small kana and the long vowel mark do not start a line.
        {"ｱｲｳｰｴ", 3, {"ｱｲ", "ｳｰｴ"}},
    };
    for (const Case& c : table) EXPECT_EQ(fw::WrapText(c.text, c.maxWidth, Units), c.lines) << c.text;
}

TEST(WrapText, KeepsEveryByte) {
    const fw::String text = "ﾌｧｲﾙ /非常に/長い/パス/の/名前/です/busyo.bin は開けません";
    fw::String joined;
    for (const fw::String& line : fw::WrapText(text, 7, Units)) {
        EXPECT_LE(Units(line), 7) << line;
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

}  // namespace
