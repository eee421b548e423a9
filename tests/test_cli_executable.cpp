// The built vokta-roster executable: its exit codes and its output streams.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <initializer_list>

#include "tests/support/TestSupport.h"
#ifdef _WIN32
#include "tests/support/WindowsProcess.h"
#endif
#include "tools/sample_roster.h"

using namespace test_support;

namespace {

std::string ReadText(const std::string& path) {
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

class ExecutableTest : public ::testing::Test {
protected:
    ExecutableTest() { WriteBytes(roster, sample_roster::MakeSampleRoster()); }

    // Runs the tool with arguments, its output streams going to files and its
    // input empty; its exit status.
    int Run(std::initializer_list<std::string> arguments) {
#ifdef _WIN32
        std::vector<std::string> list(arguments);
        return ChildProcess(BesideTestProgram(VOKTA_ROSTER_EXECUTABLE), list, outPath, errPath).Wait();
#else
        std::string command = std::string("'") + VOKTA_ROSTER_EXECUTABLE + "'";
        for (const std::string& argument : arguments) command += " '" + argument + "'";
        command += " >'" + outPath + "' 2>'" + errPath + "' </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    }

    TempDir dir;
    std::string roster = dir / "busyo.bin";
    std::string outPath = dir / "out.txt";
    std::string errPath = dir / "err.txt";
};

TEST_F(ExecutableTest, ExitsWith0OnSuccess1WhenDiffFindsDifferencesAnd2OnErrors) {
    EXPECT_EQ(Run({"list", roster}), 0);
    EXPECT_TRUE(ReadText(outPath).starts_with(reinterpret_cast<const char*>(u8"  #  武将名")));
    EXPECT_EQ(ReadText(errPath), "");

    EXPECT_EQ(Run({"diff", roster, roster}), 0);
    EXPECT_EQ(Run({"set", roster, "0", "age=1"}), 0);
    EXPECT_EQ(Run({"diff", roster, dir / "busyo.BAK"}), 1);
    EXPECT_EQ(Run({"diff", roster, dir / "missing.bin"}), 2);

    EXPECT_EQ(Run({"set", roster, "0", "age=101"}), 2);
    EXPECT_EQ(ReadText(errPath), reinterpret_cast<const char*>(u8"vokta-roster: age=101: 値が無効です。有効値は（0～100）です。\n"));
    EXPECT_EQ(ReadText(outPath), "");
    EXPECT_EQ(Run({"frob"}), 2);
}

}  // namespace
