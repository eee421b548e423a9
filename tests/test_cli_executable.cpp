// The built vokta-roster executable: its exit codes and its output streams.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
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

    // Runs the tool with arguments (already quoted for the shell); its exit status.
    int Run(const std::string& arguments) {
        const std::string command = std::string("'") + VOKTA_ROSTER_EXECUTABLE + "' " + arguments + " >'" + outPath +
                                    "' 2>'" + errPath + "' </dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir;
    std::string roster = dir / "busyo.bin";
    std::string outPath = dir / "out.txt";
    std::string errPath = dir / "err.txt";
};

TEST_F(ExecutableTest, ExitsWith0OnSuccess1WhenDiffFindsDifferencesAnd2OnErrors) {
    EXPECT_EQ(Run("list '" + roster + "'"), 0);
    EXPECT_TRUE(ReadText(outPath).starts_with(reinterpret_cast<const char*>(u8"  #  武将名")));
    EXPECT_EQ(ReadText(errPath), "");

    EXPECT_EQ(Run("diff '" + roster + "' '" + roster + "'"), 0);
    EXPECT_EQ(Run("set '" + roster + "' 0 age=1"), 0);
    EXPECT_EQ(Run("diff '" + roster + "' '" + dir / "busyo.BAK" + "'"), 1);
    EXPECT_EQ(Run("diff '" + roster + "' '" + dir / "missing.bin" + "'"), 2);

    EXPECT_EQ(Run("set '" + roster + "' 0 age=101"), 2);
    EXPECT_EQ(ReadText(errPath), reinterpret_cast<const char*>(u8"vokta-roster: age=101: 値が無効です。有効値は（0～100）です。\n"));
    EXPECT_EQ(ReadText(outPath), "");
    EXPECT_EQ(Run("frob"), 2);
}

// Two writers at the same moment on the same roster, changing different
// records: both changes are kept, in every one of 50 pairs. The writers all
// start at once, and each ends by itself within the lock's bounded wait.
TEST(ConcurrentWriters, FiftySimultaneousPairsKeepBothChanges) {
    constexpr int kPairs = 50;
    constexpr int kAgeByte = 14;
    TempDir dir;
    const Bytes original = sample_roster::MakeSampleRoster();
    ASSERT_NE(original[5 * 32 + kAgeByte], 1);
    ASSERT_NE(original[6 * 32 + kAgeByte], 2);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> writers;
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::string roster = dir / ("busyo" + std::to_string(pair) + ".bin");
        WriteBytes(roster, original);
        for (const char* change : {"5 age=1", "6 age=2"}) {
            const std::string command = std::string("exec '") + VOKTA_ROSTER_EXECUTABLE + "' set '" + roster + "' " +
                                        change + " >/dev/null 2>>'" + (dir / "errors.txt") + "'";
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char c;
                (void)!::read(go[0], &c, 1);  // returns at the parent's close: all start together
                execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            writers.push_back(child);
        }
    }
    ::close(go[0]);
    ::close(go[1]);
    int failed = 0;
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0) << ReadText(dir / "errors.txt");
    int lost = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        const Bytes written = ReadBytes(dir / ("busyo" + std::to_string(pair) + ".bin"));
        if (written.size() != original.size() || written[5 * 32 + kAgeByte] != 1 || written[6 * 32 + kAgeByte] != 2)
            ++lost;
    }
    EXPECT_EQ(lost, 0) << "pairs that lost a change";
}

}  // namespace
