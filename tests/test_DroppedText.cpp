// What a drop on a Linux window brings, as the items it stands for.
#include <gtest/gtest.h>

#include "framework/system/Encoding.h"
#include "framework/ui/DroppedText.h"

namespace {

// Feeds dropped text to fw::DroppedText and checks how its lines are sorted into files and other
// items, each list in the order of the text.
TEST(DroppedText, LocalFileAddressesAndPathsAreFilesAndTheRestOtherItems) {
    struct Case {
        std::string text;  // UTF-8, as the toolkit hands it over (our literals are CP932: escapes)
        std::vector<std::string> files;
        std::vector<std::string> others;
    };
    // Lines may end in CRLF, LF or nothing; blank lines and those starting with # bring no item.
    // Escapes are decoded in either letter case, so %E3 and %e3 give the same byte. An address
    // with a cut-off escape (%2) or a zero byte (%00) is kept whole, undecoded, among the others.
    const Case cases[] = {
        {"file:///home/u/busyo.bin\r\n", {"/home/u/busyo.bin"}, {}},
        {"file:///home/u/busyo.bin", {"/home/u/busyo.bin"}, {}},
        {"FILE://localhost/save/busyo.bin\n", {"/save/busyo.bin"}, {}},
        {"file:///a%20b/%E3%83%B4%e3%82%a9/busyo.bin\r\n", {"/a b/\xE3\x83\xB4\xE3\x82\xA9/busyo.bin"}, {}},
        {"/home/u/save game/busyo.bin\n", {"/home/u/save game/busyo.bin"}, {}},
        {"# a comment\r\nfile:///a/busyo.bin\r\nfile:///b/busyo.bin\r\n\r\n", {"/a/busyo.bin", "/b/busyo.bin"}, {}},
        {"file://otherhost/a/busyo.bin\r\n", {}, {"file://otherhost/a/busyo.bin"}},
        {"https://example.org/busyo.bin\r\n", {}, {"https://example.org/busyo.bin"}},
        {"some text", {}, {"some text"}},
        {"file:///a/%2\r\n", {}, {"file:///a/%2"}},
        {"file:///a/%00b\r\n", {}, {"file:///a/%00b"}},
        {"file://", {}, {"file://"}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const fw::Drop drop = fw::DroppedText(c.text);
        std::vector<fw::String> files, others;
        // The table is in UTF-8 but the drop's items are CP932, so the expected texts are
        // converted before comparing.
        for (const std::string& file : c.files) files.push_back(fw::Utf8ToCp932(file));
        for (const std::string& other : c.others) others.push_back(fw::Utf8ToCp932(other));
        EXPECT_EQ(drop.Files, files) << c.text;
        EXPECT_EQ(drop.OtherItems, others) << c.text;
    }
}

}  // namespace
