// The built vokta-roster executable: its exit codes, its output streams, and
// the programs that read what it writes (jq, a spreadsheet, bash).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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
    int Run(const std::string& arguments) { return Run(arguments, ">'" + outPath + "'"); }
    int Run(const std::string& arguments, const std::string& output) {
        return Shell(std::string("'") + VOKTA_ROSTER_EXECUTABLE + "' " + arguments + " " + output + " 2>'" + errPath +
                     "' </dev/null");
    }

    static int Shell(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static bool Installed(const std::string& program) {
        return Shell("command -v " + program + " >/dev/null 2>&1") == 0;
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

// A command that wrote its files says so all the same, so that a script
// does not take the failure for a write that did not happen.
TEST_F(ExecutableTest, AFailedWriteToStandardOutputExitsWith2AndSaysWhy) {
    const std::string failed = "vokta-roster: cannot write to standard output: No space left on device\n";
    const std::pair<std::string, std::string> cases[] = {
        {"list '" + roster + "' --format csv", failed},
        {"show '" + roster + "' 1", failed},
        {"diff '" + roster + "' '" + roster + "' --format json", failed},
        {"--help", failed},
        {"set '" + roster + "' 1 age=3",
         failed + "vokta-roster: the command was carried out all the same: wrote " + roster +
             ": 1 record changed; backup copy in " + (dir / "busyo.BAK") + "\n"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments, ">/dev/full"), 2) << arguments;
        EXPECT_EQ(ReadText(errPath), message) << arguments;
    }
}

TEST_F(ExecutableTest, AConverterThatCannotBeOpenedIsAnErrorNotACrash) {
    if (!Installed("strace")) GTEST_SKIP() << "strace is missing";
    // Find the ordinal of the openat that loads glibc's CP932 module, then fail that one.
    const std::string trace = dir / "trace.txt";
    if (Shell("strace -f -e trace=openat -o '" + trace + "' '" + VOKTA_ROSTER_EXECUTABLE + "' show '" + roster +
              "' 1 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace cannot trace here";
    std::ifstream lines(trace);
    int ordinal = 0;
    int converter = 0;
    for (std::string line; std::getline(lines, line) && converter == 0;)
        if (line.find("openat(") != std::string::npos && ++ordinal && line.find("CP932") != std::string::npos)
            converter = ordinal;
    if (converter == 0) GTEST_SKIP() << "no CP932 module is opened (a static iconv)";

    const Bytes original = ReadBytes(roster);
    EXPECT_EQ(Shell("strace -f -o /dev/null -e inject=openat:error=EIO:when=" + std::to_string(converter) + " '" +
                    VOKTA_ROSTER_EXECUTABLE + "' set '" + roster + "' 5 age=40 >'" + outPath + "' 2>'" + errPath + "'"),
              2);
    EXPECT_EQ(ReadText(errPath), "vokta-roster: iconv cannot convert between CP932 and UTF-8\n");
    EXPECT_EQ(ReadBytes(roster), original);
}

TEST_F(ExecutableTest, JqReadsEveryJsonOutput) {
    if (!Installed("jq")) GTEST_SKIP() << "jq is missing";
    ASSERT_EQ(Run("set '" + roster + "' 14 age=1"), 0);
    const std::string backup = dir / "busyo.BAK";
    struct Case {
        std::string arguments;
        std::string filter;  // true for the output expected
    };
    const Case cases[] = {
        {"list '" + roster + "' --format json",
         reinterpret_cast<const char*>(u8"length == 842 and .[0].name == \"松原義太\" and .[14].age == 1 and "
                                       u8"(.[0] | keys_unsorted) == [\"index\", \"name\", \"age\", \"stipend\", "
                                       u8"\"loyalty\", \"military\", \"domestic\", \"soldiers\", \"firearms\"]")},
        {"show '" + roster + "' 9 --format json", reinterpret_cast<const char*>(u8".index == 9 and .name == \"能見十蔵\"")},
        {"diff '" + roster + "' '" + roster + "' --format json", ".identical and .records == [] and .lengths == null"},
        {"diff '" + backup + "' '" + roster + "' --format json",
         "(.identical | not) and .records[0].index == 14 and .records[0].changes.age == {\"from\": 100, \"to\": 1}"},
    };
    for (const Case& c : cases) {
        const int status = Run(c.arguments);
        EXPECT_TRUE(status == 0 || status == 1) << c.arguments << ": " << ReadText(errPath);
        EXPECT_EQ(Shell("jq -e '" + c.filter + "' <'" + outPath + "' >/dev/null"), 0) << c.arguments;
    }
}

TEST_F(ExecutableTest, StandardInputAndOutputCarryTheCsvText) {
    const std::string csv = dir / "import.txt";
    EXPECT_EQ(Run("export '" + roster + "' -"), 0);
    const std::string exported = ReadText(outPath);
    EXPECT_TRUE(exported.starts_with("index,name,age,")) << exported.substr(0, 100);
    // The age of record 14 (100) becomes 33 on its way through a pipe.
    EXPECT_EQ(Shell("sed 's/^14,\\([^,]*\\),100,/14,\\1,33,/' '" + outPath + "' | '" + VOKTA_ROSTER_EXECUTABLE +
                    "' import '" + roster + "' - >'" + csv + "' 2>'" + errPath + "'"),
              0)
        << ReadText(errPath);
    EXPECT_NE(ReadText(csv).find(reinterpret_cast<const char*>(u8": 年齢 100 -> 33\nwrote ")), std::string::npos)
        << ReadText(csv);
}

// Exports the roster, has LibreOffice turn the CSV file into a spreadsheet and
// the spreadsheet back into CSV, as a person editing in a spreadsheet does,
// and imports that: nothing may change, and no name that looks like a
// formula is run as one.
TEST_F(ExecutableTest, ASpreadsheetRoundTripLeavesTheRosterByteIdentical) {
    if (!Installed("soffice"))
        GTEST_SKIP() << "soffice is missing: install libreoffice-calc-nogui to run the spreadsheet round trip";
    Bytes original = ReadBytes(roster);
    const std::pair<int, std::string> formulas[] = {{40, "=1+1"}, {41, "+2"}, {42, "-3"}, {43, "@SUM(1)"}};
    for (const auto& [record, name] : formulas) {
        std::fill_n(original.begin() + record * sample_roster::kRecordSize, sample_roster::kNameSize, 0);
        std::copy(name.begin(), name.end(), original.begin() + record * sample_roster::kRecordSize);
    }
    WriteBytes(roster, original);
    struct Case {
        std::string encodingOption;
        std::string charset;  // LibreOffice's number for the encoding
    };
    for (const Case& c : {Case{"", "76"}, Case{"--encoding cp932", "60"}}) {
        const std::string csv = dir / "roster.csv";
        std::remove(csv.c_str());
        ASSERT_EQ(Run("export '" + roster + "' '" + csv + "' " + c.encodingOption), 0) << ReadText(errPath);
        // Separator ",", quote '"', the charset, from line 1; the columns as a spreadsheet guesses them.
        const std::string options = "44,34," + c.charset + ",1";
        const std::string soffice = "HOME='" + dir.Path().string() + "' soffice --headless --norestore -env:UserInstallation=file://" +
                                    dir.Path().string() + "/office-profile ";
        ASSERT_EQ(Shell(soffice + "--infilter='CSV:" + options + "' --convert-to ods --outdir '" + dir / "ods" + "' '" +
                        csv + "' >/dev/null 2>&1"),
                  0);
        ASSERT_EQ(Shell(soffice + "--convert-to 'csv:Text - txt - csv (StarCalc):44,34," + c.charset + "' --outdir '" +
                        dir / "back" + "' '" + dir / "ods/roster.ods" + "' >/dev/null 2>&1"),
                  0);
        EXPECT_EQ(Run("import '" + roster + "' '" + dir / "back/roster.csv" + "' " + c.encodingOption), 0)
            << c.encodingOption << ": " << ReadText(errPath);
        EXPECT_EQ(ReadBytes(roster), original) << c.encodingOption;
    }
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

// The tool's language: one message of the components in Japanese and in
// English, and the same CSV bytes whichever it speaks, which an import in
// the other language takes back as they are.
TEST_F(ExecutableTest, SpeaksTheLocalesLanguageAndWritesTheSameCsvInEvery) {
    auto runIn = [&](const std::string& locale, const std::string& arguments) {
        return Shell("env VOKTA_LOCALEDIR='" VOKTA_BUILD_LOCALEDIR "' LANGUAGE= LC_ALL= LC_MESSAGES= " + locale + " '" +
                     VOKTA_ROSTER_EXECUTABLE + "' " + arguments + " >'" + outPath + "' 2>'" + errPath + "' </dev/null");
    };
    const std::string missing = dir / "missing.bin";
    const std::string japanese = reinterpret_cast<const char*>(u8"vokta-roster: ﾌｧｲﾙ ") + missing +
                                 reinterpret_cast<const char*>(u8" は開けません");
    const std::string english = "vokta-roster: Cannot open the file " + missing;
    const std::pair<const char*, std::string> cases[] = {
        {"LANG=C", japanese}, {"LANG=ja_JP.UTF-8", japanese}, {"LANG=en_US.UTF-8", english},
        {"LANG=de_DE.UTF-8", english}, {"LANG=en_US.UTF-8 LANGUAGE=ja", japanese}};
    for (const auto& [locale, message] : cases) {
        EXPECT_EQ(runIn(locale, "show '" + missing + "' 0"), 2) << locale;
        EXPECT_TRUE(ReadText(errPath).starts_with(message)) << locale << ": " << ReadText(errPath);
    }
    // A damaged catalogue is none: the Japanese texts, never empty ones.
    const std::string damaged = dir / "locale";
    std::filesystem::create_directories(damaged + "/en/LC_MESSAGES");
    WriteBytes(damaged + "/en/LC_MESSAGES/vokta-roster.mo", Bytes(64, 0xDE));
    EXPECT_EQ(Shell("env VOKTA_LOCALEDIR='" + damaged + "' LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 '" +
                    VOKTA_ROSTER_EXECUTABLE + "' show '" + missing + "' 0 2>'" + errPath + "' </dev/null"),
              2);
    EXPECT_TRUE(ReadText(errPath).starts_with(japanese)) << ReadText(errPath);

    const std::string csv = dir / "roster.csv";
    ASSERT_EQ(runIn("LANG=en_US.UTF-8", "export '" + roster + "' -"), 0);
    const std::string exported = ReadText(outPath);
    ASSERT_EQ(runIn("LANG=ja_JP.UTF-8", "export '" + roster + "' -"), 0);
    EXPECT_EQ(ReadText(outPath), exported);
    WriteBytes(csv, Bytes(exported.begin(), exported.end()));
    ASSERT_EQ(runIn("LANG=ja_JP.UTF-8", "import '" + roster + "' '" + csv + "'"), 0) << ReadText(errPath);
    ASSERT_EQ(runIn("LANG=C", "export '" + roster + "' -"), 0);
    EXPECT_EQ(ReadText(outPath), exported);
}

}  // namespace
