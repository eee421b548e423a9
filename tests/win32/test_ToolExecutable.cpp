// vokta-roster.exe as a program: its exit codes and its output streams, a
// file getting the UTF-8 the Linux tool writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/system/Language.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowsProcess.h"
#include "tools/sample_roster.h"

using namespace test_support;

namespace {

class ExecutableTest : public ::testing::Test {
protected:
    ExecutableTest() { WriteBytes(roster, sample_roster::MakeSampleRoster()); }

    // Runs the tool with arguments, its output streams going to files and its
    // input empty; its exit status.
    int Run(const std::vector<std::string>& arguments) {
        return ChildProcess(BesideTestProgram(VOKTA_ROSTER_EXECUTABLE), arguments, outPath, errPath).Wait();
    }

    TempDir dir;
    std::string roster = dir / "busyo.bin";
    std::string outPath = dir / "out.txt";
    std::string errPath = dir / "err.txt";
    // The tool speaks the user's interface language, which under Wine
    // follows LANG: Japanese under ja_JP.UTF-8, English under C.UTF-8.
    bool japanese = fw::CatalogueLanguageOfWindows(GetUserDefaultUILanguage()).empty();
};

TEST_F(ExecutableTest, ExitsWith0OnSuccess1WhenDiffFindsDifferencesAnd2OnErrors) {
    EXPECT_EQ(Run({"list", roster}), 0);
    EXPECT_TRUE(ReadText(outPath).starts_with(japanese ? reinterpret_cast<const char*>(u8"  #  武将名        年齢")
                                                       : "  #  Warlord       "))
        << ReadText(outPath).substr(0, 40);
    EXPECT_EQ(ReadText(outPath).find('\r'), std::string::npos) << "line ends as on Linux";
    EXPECT_EQ(ReadText(errPath), "");

    EXPECT_EQ(Run({"diff", roster, roster}), 0);
    EXPECT_EQ(Run({"set", roster, "0", "age=1"}), 0);
    EXPECT_EQ(Run({"diff", roster, dir / "busyo.BAK"}), 1);
    EXPECT_EQ(Run({"diff", roster, dir / "missing.bin"}), 2);

    EXPECT_EQ(Run({"set", roster, "0", "age=101"}), 2);
    EXPECT_EQ(ReadText(errPath),
              japanese ? reinterpret_cast<const char*>(u8"vokta-roster: age=101: 値が無効です。有効値は（0～100）です。\n")
                       : "vokta-roster: age=101: Invalid value. The valid values are 0 to 100.\n");
    EXPECT_EQ(ReadText(outPath), "");
    EXPECT_EQ(Run({"frob"}), 2);
}

}  // namespace
