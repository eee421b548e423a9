// Console output on Windows: UTF-8 text to a console as UTF-16, to a file or
// pipe as the same bytes; and the conversions, which name their code pages
// and so give the same results under every ANSI code page.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "framework/system/Encoding.h"
#include "framework/system/WideText.h"
#include "framework/system/win32/ConsoleStream.h"
#include "tests/support/TestSupport.h"

using namespace test_support;

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Outside the test macros, which spell their arguments out in CP932.
const std::string kNames = Utf8(u8"武将 ﾌｧｲﾙ ①ⅰ\n");
const std::string kSamples = Utf8(u8"①ⅰｱ～");
const std::string kNoCp932 = Utf8(u8"é〜") + "\xC3";  // no best fit: é is not e, nor 〜 ～; a cut sequence

TEST(Console, AFileOrPipeGetsTheUtf8BytesAsWritten) {
    TempDir dir;
    const std::filesystem::path path = dir.Path() / "out.txt";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        fw::win32::ConsoleStreamBuffer buffer(file);
        std::ostream out(&buffer);
        out << kNames << std::flush;
        EXPECT_TRUE(out.good());
    }
    CloseHandle(file);
    EXPECT_EQ(ReadText(path), kNames);  // no CR added
}

// Wine's consoles have a screen buffer only with a display; a console made
// without one starts Wine's desktop process, which would keep the test
// run's output pipe open. ctest runs this suite alone under Xvfb.
TEST(ConsoleScreen, GetsTheTextAsUtf16EvenWhenASequenceIsSplit) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    FreeConsole();  // a program Wine starts from a terminal shares that terminal's console
    ASSERT_TRUE(AllocConsole());
    // A fresh screen buffer: its cursor is at the top left.
    HANDLE console = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE) << GetLastError();
    {
        fw::win32::ConsoleStreamBuffer buffer(console);
        std::ostream out(&buffer);
        const std::string text = kNames.substr(0, kNames.size() - 1);
        out << text.substr(0, 4) << std::flush;  // 武 and the first byte of 将
        out << text.substr(4) << std::flush;
        EXPECT_TRUE(out.good());
    }
    const std::wstring expected = L"武将 ﾌｧｲﾙ ①ⅰ";
    std::wstring shown(expected.size(), L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), static_cast<DWORD>(shown.size()), {0, 0}, &read));
    EXPECT_EQ(shown, expected);
    CloseHandle(console);
    FreeConsole();
}

TEST(Console, AFailedWriteSetsTheBadBit) {
    fw::win32::ConsoleStreamBuffer buffer(INVALID_HANDLE_VALUE);
    std::ostream out(&buffer);
    out << "text" << std::flush;
    EXPECT_TRUE(out.bad());
}

// Code page 932 as Windows has it, NEC and IBM rows included, with no
// best-fit look-alikes in the other direction.
TEST(Encoding, CodePage932BothWaysWithoutBestFit) {
    EXPECT_EQ(fw::Cp932ToUtf8("\x87\x40\xFA\x40\xB1\x81\x60"), kSamples);
    int replaced = 0;
    EXPECT_EQ(fw::Utf8ToCp932(kSamples, &replaced), "\x87\x40\xFA\x40\xB1\x81\x60");
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(fw::Utf8ToCp932(kNoCp932, &replaced), "???");
    EXPECT_EQ(replaced, 3);
    EXPECT_EQ(fw::Cp932ToUtf8("\xA0\xFD\x85\x40", "?"), "???");
}

// The texts the controls show: each character that does not convert is
// replaced on its own; a path's strict form refuses the whole text.
TEST(Encoding, ShownTextsReplaceEachCharacterThatDoesNotConvert) {
    using fw::win32::Narrow;
    using fw::win32::Wide;
    EXPECT_EQ(Wide("\x82\xA0"), L"\u3042");
    EXPECT_EQ(Wide("a\x80" "b\xFD\x82\xA0"), L"a\uFFFDb\uFFFD\u3042") << "unassigned single bytes";
    EXPECT_EQ(Wide("a\x81"), L"a\uFFFD") << "a lead byte at the end";
    EXPECT_FALSE(fw::win32::WideFromCp932("a\x80" "b"));
    EXPECT_FALSE(fw::win32::WideFromCp932("a\x81"));
    EXPECT_EQ(Narrow(L"\u3042\u00E9\U0001F600\u0080z"), "\x82\xA0???z") << "one stand-in per character";
    EXPECT_FALSE(fw::win32::Cp932FromWide(L"\u00E9"));
    EXPECT_FALSE(fw::win32::Cp932FromWide(L"\u0080"));
}

TEST(Encoding, TheAnsiCodePageIsNotUsed) {
    // Under a Japanese locale this is 932, else 1252: the results above and
    // the paths of the other tests do not change with it.
    const UINT ansi = GetACP();
    EXPECT_TRUE(ansi == 932 || ansi == 1252) << ansi;
    const char* lang = getenv("LANG");
    if (lang && std::string(lang).starts_with("ja_JP")) {
        EXPECT_EQ(ansi, 932u);
    } else {
        EXPECT_NE(ansi, 932u);
    }
}

}  // namespace
