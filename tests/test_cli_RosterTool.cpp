// vokta-roster in-process: every command on a sample roster, through the
// same entry the executable uses.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>

#include "cli/RosterTool.h"
#include "framework/system/FaultSeam.h"
#include "tests/support/TestSupport.h"
#include "tools/sample_roster.h"

using namespace test_support;
namespace sr = sample_roster;

namespace {

// Bytes after the last record: 842 records of 32 bytes are 26944, and these five make the 26949
// that the diff tests expect as the length.
constexpr int kTrailing = 5;
constexpr int kUpperRecord = sr::kUpperBoundsRecord;  // renamed 上限 here
// Positions inside one record, counted from its first byte. They do not follow the column order of
// the listings: soldiers, at 19, lie between stipend and firearms.
constexpr int kAgeByte = 14;
constexpr int kStipendByte = 18;
constexpr int kFirearmsByte = 20;

// Takes the raw CP932 bytes of the file, which is why callers pass plain literals here and
// Utf8(u8"...") for the tool's text. The whole field is zeroed first, so a shorter name leaves no
// tail of the old one. The name may be at most kNameSize bytes long, or the copy would run into
// the bytes behind the field.
void PutName(Bytes& roster, int record, const std::string& bytes) {
    auto name = roster.begin() + record * sr::kRecordSize;
    std::fill(name, name + sr::kNameSize, 0);
    std::copy(bytes.begin(), bytes.end(), name);
}

// Works on its own copy and returns it, so original stays the reference to compare with, and calls
// can be nested to change several bytes.
Bytes WithByte(Bytes roster, int record, int position, unsigned char value) {
    roster[record * sr::kRecordSize + position] = value;
    return roster;
}

// Each test gets a new fixture, and with it a new folder, roster file and original. A test that
// changes original itself has to write it to roster again, since the constructor wrote the earlier
// state.
class RosterToolTest : public ::testing::Test {
protected:
    RosterToolTest() {
        // The names aim at single rules: a comma and a quote for CSV; a quote, a control
        // character, an undecodable byte and a backslash for JSON; and one name on two records, so
        // that selecting by it is ambiguous.
        PutName(original, kUpperRecord, "上限");
        PutName(original, 20, "a,\"b");
        PutName(original, 21, "\"\x01\x80\\");
        PutName(original, 30, "同名");
        PutName(original, 31, "同名");
        WriteBytes(roster, original);
    }

    // Empties both streams first, so out and err hold the text of the latest call alone. The
    // result is the exit status: 0 for success, 1 when diff finds differences, 2 for a refusal or
    // an error.
    int Run(const std::vector<std::string>& arguments, const std::string& input = "") {
        std::istringstream in(input);
        out.str("");
        err.str("");
        return cli::RunRosterTool(arguments, in, out, err);
    }

    // Splits at line feeds only, so the carriage return of a CSV line stays at the end of its
    // string.
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    bool BackupExists() const { return std::filesystem::exists(backup); }

    // Has to be declared before the three paths: members are initialised in the order of
    // declaration, and the paths are built from dir.
    TempDir dir;
    std::string roster = dir / "busyo.bin";
    // Has to be the name the tool itself derives from the roster's path, with .BAK in place of
    // .bin; no command line passes it except where diff compares the two files.
    std::string backup = dir / "busyo.BAK";
    std::string csv = dir / "roster.csv";
    Bytes original = sr::MakeSampleRoster(sr::kRecordCount, kTrailing);
    std::ostringstream out;
    std::ostringstream err;
};

// --- list and show ---

TEST_F(RosterToolTest, ListTableHasTheWindowsCaptionsAndAlignedColumns) {
    ASSERT_EQ(Run({"list", roster}), 0) << err.str();
    const std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), 1u + sr::kRecordCount);
    // Columns are aligned by cells on the screen, a full-width character taking two. The name
    // column is 12 cells wide here: 武将名 fills 6, and 6 blanks plus the gap of 2 make the 8 blanks
    // shown.
    EXPECT_EQ(lines[0], Utf8(u8"  #  武将名        年齢  棒録  忠誠度  軍事  内政  兵士  鉄砲"));
    EXPECT_EQ(lines[1 + kUpperRecord], Utf8(u8" 14  上限           100   255      16    16    16    50    50"));
}

TEST_F(RosterToolTest, ListCsvQuotesNamesAndJsonEscapesThemAsValidUtf8) {
    ASSERT_EQ(Run({"list", roster, "--format", "csv"}), 0) << err.str();
    std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), 1u + sr::kRecordCount);
    EXPECT_EQ(lines[0], "index,name,age,stipend,loyalty,military,domestic,soldiers,firearms\r");
    EXPECT_EQ(lines[1 + kUpperRecord], Utf8(u8"14,上限,100,255,16,16,16,50,50\r"));
    // The comma makes the field quoted, and the quote inside is doubled: a,"b becomes "a,""b".
    EXPECT_TRUE(lines[1 + 20].starts_with("20,\"a,\"\"b\",")) << lines[1 + 20];

    ASSERT_EQ(Run({"list", roster, "--format", "json"}), 0) << err.str();
    lines = OutLines();
    // The two brackets stand on lines of their own, so record n is again at index n + 1.
    ASSERT_EQ(lines.size(), 2u + sr::kRecordCount);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    EXPECT_EQ(lines[1 + kUpperRecord],
              Utf8(u8"  {\"index\": 14, \"name\": \"上限\", \"age\": 100, \"stipend\": 255, \"loyalty\": 16, "
                   u8"\"military\": 16, \"domestic\": 16, \"soldiers\": 50, \"firearms\": 50},"));
    // A quote, a control character, a byte CP932 cannot decode, a backslash.
    EXPECT_TRUE(lines[1 + 21].starts_with("  {\"index\": 21, \"name\": \"\\\"\\u0001\xEF\xBF\xBD\\\\\", \"age\": "))
        << lines[1 + 21];
    // Record 841, the last, is at index 842, just before the closing bracket.
    EXPECT_TRUE(lines[sr::kRecordCount].ends_with("}")) << "no comma after the last object";
}

TEST_F(RosterToolTest, ShowFindsARecordByIndexOrExactName) {
    const std::string expected = Utf8(u8"#       14\n武将名  上限\n年齢    100\n棒録    255\n忠誠度  16\n"
                                      u8"軍事    16\n内政    16\n兵士    50\n鉄砲    50\n");
    ASSERT_EQ(Run({"show", roster, "14"}), 0) << err.str();
    EXPECT_EQ(out.str(), expected);
    ASSERT_EQ(Run({"show", roster, Utf8(u8"上限")}), 0) << err.str();
    EXPECT_EQ(out.str(), expected);
    // An empty argument is still a RECORD argument: it is looked up as a name and finds the record
    // whose name is empty.
    ASSERT_EQ(Run({"show", roster, ""}), 0) << "the one empty name";
    EXPECT_TRUE(out.str().starts_with("#       3\n")) << out.str();
}

TEST_F(RosterToolTest, ShowRefusesWhatIsNotExactlyOneRecord) {
    struct Case {
        std::string record;
        std::string message;
    };
    // A name has to match whole, so 上 does not find 上限. 842 is one past the last index, 841.
    // Ranges and "all" are selections that set accepts, but show wants a single record.
    const Case cases[] = {
        {Utf8(u8"同名"), Utf8(u8"several records are named \"同名\": 30, 31")},
        {Utf8(u8"上"), Utf8(u8"no record is named \"上\"")},
        {"842", "record 842 does not exist"},
        {"1-3", "give one record"},
        {"all", "give one record"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({"show", roster, c.record}), 2) << c.record;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

// --- set ---

TEST_F(RosterToolTest, SetRefusesABadArgumentLeavingTheFileAsItWasAndNoBackup) {
    struct Case {
        std::vector<std::string> arguments;  // RECORD, then the assignments
        std::string message;
    };
    // One bad part refuses the whole command: with "all", the valid age=5 is not applied when
    // firearms=-1 fails. A hexadecimal $10 is a number, but -$10 is not. The explicit length 7
    // keeps the zero byte inside the argument, where a plain literal would end before it.
    const Case cases[] = {
        {{"14", "age=101"}, Utf8(u8"age=101: 値が無効です。有効値は（0～100）です。")},
        {{"14", "stipend=256"}, Utf8(u8"値が無効です。有効値は（0～255）です。")},
        {{"14", Utf8(u8"忠誠度=17")}, Utf8(u8"値が無効です。有効値は（0～16）です。")},
        {{"all", "age=5", "firearms=-1"}, Utf8(u8"firearms=-1: 値が無効です。有効値は（0～50）です。")},
        {{"14", "age=abc"}, Utf8(u8"'abc' は整数ではありません")},
        {{"14", "age="}, Utf8(u8"'' は整数ではありません")},
        {{"14", "age=-$10"}, Utf8(u8"'-$10' は整数ではありません")},
        {{"14", "height=1"}, "height=1: unknown attribute"},
        {{"14", "age"}, "expected ATTR=VALUE"},
        {{"14", "age=1", "age=2"}, "age=2: the attribute is already given"},
        {{"842", "age=1"}, "record 842 does not exist"},
        {{"100-900", "age=1"}, "record 900 does not exist"},
        {{"5-2", "age=1"}, "the range 5-2 runs backwards"},
        {{Utf8(u8"同名"), "age=1"}, "30, 31"},
        {{"nobody", "age=1"}, "no record is named \"nobody\""},
        {{"99999999999999", "age=1"}, "record 99999999999999 does not exist"},
        {{"14", std::string("age=40\0", 7)}, "age=40\\x00: '40\\x00' holds a control character"},
        {{"14", "age=4\x1b[2J"}, "'4\\x1b[2J' holds a control character"},
        {{"14", "age=" + std::string(100000, '7')}, "'" + std::string(40, '7') + "...' "},
    };
    // The cases share one roster without rewriting it, which works because each of them must leave
    // the file untouched.
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"set", roster};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(Run(arguments), 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str().substr(0, 500);
        // Holds even for the value of 100000 digits, of which the message quotes the first 40 and
        // three dots.
        EXPECT_LT(err.str().size(), 1000u);
        EXPECT_EQ(ReadBytes(roster), original) << c.message;
        // Arguments are checked before the backup copy is made, so a refused command cannot
        // replace an older backup with the present state.
        EXPECT_FALSE(BackupExists()) << c.message;
    }
}

TEST_F(RosterToolTest, SetChangesExactlyTheSelectedRecordsBytes) {
    struct Case {
        std::string record;
        std::vector<int> selected;
    };
    std::vector<int> everyRecord(sr::kRecordCount);
    for (int i = 0; i < sr::kRecordCount; ++i) everyRecord[i] = i;
    const Case cases[] = {
        {"12", {12}},
        {"100-102", {100, 101, 102}},
        {"841-841", {841}},
        {Utf8(u8"上限"), {kUpperRecord}},
        {"all", everyRecord},
    };
    for (const Case& c : cases) {
        // Undoes the previous case, whose changes would otherwise show up as unexpected bytes in
        // this one.
        WriteBytes(roster, original);
        // Two assignments in one run, one by its Japanese caption and one in hexadecimal: $10 is
        // 16, the byte expected below.
        ASSERT_EQ(Run({"set", roster, c.record, Utf8(u8"棒録=7"), "firearms=$10"}), 0) << err.str();
        Bytes expected = original;
        for (int index : c.selected) {
            expected = WithByte(expected, index, kStipendByte, 7);
            expected = WithByte(expected, index, kFirearmsByte, 16);
        }
        // Comparing the whole file also covers the neighbouring records, the other bytes of each
        // record and the trailing data.
        EXPECT_EQ(ReadBytes(roster), expected) << c.record;
    }
}

TEST_F(RosterToolTest, SetBacksUpFirstAndDiffAgainstTheBackupShowsTheChange) {
    // Blanks around the number are accepted: " 99 " is stored as 99.
    ASSERT_EQ(Run({"set", roster, "14", "age= 99 "}), 0) << err.str();
    EXPECT_EQ(out.str(), Utf8(u8"14 上限: 年齢 100 -> 99\nwrote ") + roster + ": 1 record changed; backup copy in " +
                             backup + "\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(ReadBytes(roster), WithByte(original, kUpperRecord, kAgeByte, 99));
    EXPECT_EQ(ReadBytes(backup), original);

    // The arrow runs from the first file to the second. With the changed roster first the line
    // reads 99 -> 100, the reverse of what set printed. Status 1 means that the files differ, not
    // that the command failed.
    EXPECT_EQ(Run({"diff", roster, backup}), 1);
    EXPECT_EQ(out.str(), Utf8(u8"14 上限: 年齢 99 -> 100\n"));
}

TEST_F(RosterToolTest, SetThatChangesNothingWritesNothing) {
    // Record 14 already has age 100. Since no byte would change, the tool skips the backup as well
    // as the write, and an earlier backup would keep its older state.
    ASSERT_EQ(Run({"set", roster, "14", "age=100"}), 0) << err.str();
    EXPECT_EQ(out.str(), "nothing changes: " + roster + " is left as it is\n");
    EXPECT_FALSE(BackupExists());
}

TEST_F(RosterToolTest, AFailedBackupCopyIsAWarningAndTheWriteGoesAhead) {
    std::filesystem::create_directory(backup);  // a backup that cannot be replaced
    // Still status 0: the lost backup is told on the error stream only, and the roster is written.
    ASSERT_EQ(Run({"set", roster, "14", "age=1"}), 0);
    EXPECT_EQ(err.str(), Utf8(u8"vokta-roster: warning: no backup copy made in ") + backup +
                             Utf8(u8" (バックアップ処理でエラーが発生しました。: ") + FolderReason() + "); writing " + roster + " all the same\n");
    EXPECT_EQ(ReadBytes(roster), WithByte(original, kUpperRecord, kAgeByte, 1));
}

TEST_F(RosterToolTest, AFailedSaveIsAnErrorAndLeavesTheFileWhole) {
    std::filesystem::permissions(roster, std::filesystem::perms::owner_read);  // read-only, even for root
    EXPECT_EQ(Run({"set", roster, "14", "age=1"}), 2);
    // The message names the roster and the reason, while the backup made just before is left in
    // place.
    EXPECT_EQ(err.str(), Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + roster + Utf8(u8" を作成できません: the file is read-only\n"));
    EXPECT_EQ(ReadBytes(roster), original);
    EXPECT_EQ(ReadBytes(backup), original) << "the backup copy comes first, as in the window";
}

#ifndef _WIN32  // flock and the folder flush of Linux
// What the file layer says reaches the terminal: a roster too large to be
// one, a roster in use, and files written but not yet safely on disk.
TEST_F(RosterToolTest, SystemStatesAreReportedAsTheyAre) {
    // One state of the system, set up by arrange or by a failing folder flush, with the status and
    // the exact error text the command must give in it.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Counts renames: each file is written under another name and renamed into place, and the
        // flush meant is the first fsync after that rename. In a set the backup is renamed first
        // and the roster second.
        int failedFolderFlush;  // 0: none; 1: the backup's; 2: the roster's (an export's file: 1)
        int status;
        std::string error;
        std::vector<std::string> command = {};  // none: set 1 age=4
    };
    // Lives outside the cases because the arrange function of "in use" stores the descriptor here
    // and the end of the loop closes it.
    int foreign = -1;
    const Case cases[] = {
        {"too large", [&] { std::filesystem::resize_file(roster, (uintmax_t{1} << 31) - 1); }, 0, 2,
         Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + roster +
             Utf8(u8" は大きすぎます（2147483647 バイト。1048576 バイトまでです）\n")},
        {"in use",
         [&] {
             // flock ties a lock to the open file, not to the process, so this shared lock keeps
             // out an exclusive one even though the tool runs in the same process.
             foreign = ::open(roster.c_str(), O_RDONLY);
             ::flock(foreign, LOCK_SH);
         },
         0, 2, Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + roster + Utf8(u8" は開けません: in use by another program\n")},
        {"backup not flushed", [] {}, 1, 0,
         "vokta-roster: warning: the backup copy in " + backup + " is not yet safely on disk (Input/output error)\n"},
        {"roster not flushed", [] {}, 2, 0,
         "vokta-roster: warning: wrote " + roster + ", but it is not yet safely on disk (Input/output error)\n"},
        {"exported file not flushed", [] {}, 1, 0,
         "vokta-roster: warning: wrote " + csv + ", but it is not yet safely on disk (Input/output error)\n",
         {"export", roster, csv}},
    };
    // Made before the loop, so that the counting run and the failing run both replace an existing
    // backup and go through the same calls.
    ASSERT_EQ(Run({"set", roster, "1", "age=3"}), 0) << err.str();  // busyo.BAK now exists
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(roster, original);
        std::filesystem::remove(csv);
        // Starts the recording afresh, so the positions found below count from the first call of
        // this command.
        fw::FaultSeam::Reset();
        const std::vector<std::string> command =
            c.command.empty() ? std::vector<std::string>{"set", roster, "1", "age=4"} : c.command;
        ASSERT_EQ(Run(command), 0) << err.str();  // a clean run, to count its calls
        const std::vector<std::string> calls = fw::FaultSeam::Calls();
        fw::FaultSeam::Disengage();
        // Needed before the second run: with age 4 already in the file set would change nothing
        // and write nothing, and an export would refuse the file that the first run created.
        WriteBytes(roster, original);
        std::filesystem::remove(csv);
        // Comes after the roster is written back, which would otherwise undo the enlarged size,
        // and after the clean run, which needs a usable file.
        c.arrange();
        // Taken after arrange, which may have enlarged the file. A refused case compares the size
        // alone, so two gigabytes need not be read.
        const uintmax_t size = std::filesystem::file_size(roster);
        if (c.failedFolderFlush > 0) {
            auto at = calls.begin();
            // Each search starts behind the rename found before, so the loop ends just after the
            // wanted one, and the next fsync is that file's folder flush. FailCall counts from 1:
            // an fsync at index 5 of the list is call 6.
            for (int rename = 0; rename < c.failedFolderFlush; ++rename) at = std::find(at, calls.end(), "rename") + 1;
            at = std::find(at, calls.end(), "fsync");
            fw::FaultSeam::Reset();
            // Once lets the later calls succeed, so when the backup's flush fails the roster is
            // still written normally.
            fw::FaultSeam::FailCall(static_cast<int>(at - calls.begin()) + 1, EIO, fw::FaultSeam::Repeat::Once);
        }
        EXPECT_EQ(Run(command), c.status);
        fw::FaultSeam::Disengage();
        EXPECT_EQ(err.str(), c.error);
        // A failed flush is only a warning, so the new content must be there: the exported file
        // exists, or record 1 has age 4. In the refused cases the roster keeps its size.
        if (command[0] == "export") EXPECT_TRUE(std::filesystem::exists(csv));
        else if (c.status == 0) EXPECT_EQ(ReadBytes(roster), WithByte(original, 1, kAgeByte, 4));
        else EXPECT_EQ(std::filesystem::file_size(roster), size);
        // Closing the descriptor also drops its lock, which the next case needs in order to write.
        // The exchange leaves -1 behind, so it is closed once.
        if (foreign >= 0) ::close(std::exchange(foreign, -1));
    }
}
#endif

// --- dry runs, short rosters and paths, for every command that applies ---

TEST_F(RosterToolTest, DryRunsPrintTheChangesAndWriteNothing) {
    // Differs from the roster in record 1, which gives restore a change to report and also shows
    // whether a dry run replaces the backup.
    const Bytes saved = WithByte(original, 1, kAgeByte, 77);
    WriteBytes(backup, saved);
    ASSERT_EQ(Run({"export", roster, csv}), 0) << err.str();
    // The first temporary lives until the end of the whole declaration, so its data pointer is
    // still valid while the string copies from it.
    const std::string exported(reinterpret_cast<const char*>(ReadBytes(csv).data()), ReadBytes(csv).size());
    std::string edited = exported;
    // Begins with the line break, so that 14 is found only as an index at the start of a row and
    // not as a value inside another one.
    const std::string upper = Utf8(u8"\r\n14,上限,100,");
    edited.replace(edited.find(upper), upper.size(), Utf8(u8"\r\n14,上限,42,"));
    WriteBytes(csv, Bytes(edited.begin(), edited.end()));

    struct Case {
        std::vector<std::string> arguments;
        std::string change;
    };
    const Case cases[] = {
        {{"set", roster, "14", "age=42", "--dry-run"}, Utf8(u8"14 上限: 年齢 100 -> 42\n")},
        {{"import", roster, csv, "--dry-run"}, Utf8(u8"14 上限: 年齢 100 -> 42\n")},
        {{"restore", roster, "--dry-run"}, Utf8(u8"1 ")},
    };
    // The files are not reset between the cases: a command that wrote anything would fail the two
    // comparisons.
    for (const Case& c : cases) {
        ASSERT_EQ(Run(c.arguments), 0) << c.arguments[0] << ": " << err.str();
        EXPECT_NE(out.str().find(c.change), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("dry run:"), std::string::npos) << out.str();
        EXPECT_EQ(ReadBytes(roster), original) << c.arguments[0];
        EXPECT_EQ(ReadBytes(backup), saved) << c.arguments[0];
    }
}

TEST_F(RosterToolTest, EveryCommandRefusesARosterShorterThanTheRecordsAsTheWindowDoes) {
    const std::string shortRoster = dir / "short.bin";
    // 841 records of 32 bytes and 31 more make 26943, one byte less than the 842 records need.
    const Bytes shortBytes = sr::MakeSampleRoster(sr::kRecordCount - 1, 31);
    WriteBytes(shortRoster, shortBytes);
    // An empty CSV file would bring an error of its own on import, and an existing one would on
    // export. Expecting the roster's message for both shows that the roster is read first.
    WriteBytes(csv, {});
    auto message = [](const std::string& path) {
        return Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + path + Utf8(u8" は短すぎます（26943 バイト。26944 バイト以上が必要です）\n");
    };
    const std::vector<std::vector<std::string>> commands = {
        {"list", shortRoster},        {"show", shortRoster, "0"},   {"set", shortRoster, "0", "age=1"},
        {"export", shortRoster, csv}, {"import", shortRoster, csv}, {"diff", roster, shortRoster},
    };
    for (const std::vector<std::string>& command : commands) {
        EXPECT_EQ(Run(command), 2) << command[0];
        EXPECT_EQ(err.str(), message(shortRoster)) << command[0];
        EXPECT_EQ(ReadBytes(shortRoster), shortBytes) << command[0];
    }
    // Restoring, the roster read is the backup copy.
    WriteBytes(backup, shortBytes);
    // The length check falls on the backup, so the message names its path, and the good roster is
    // not overwritten with a short one.
    EXPECT_EQ(Run({"restore", roster}), 2);
    EXPECT_EQ(err.str(), message(backup));
    EXPECT_EQ(ReadBytes(roster), original);
    EXPECT_EQ(ReadBytes(csv), Bytes{}) << "export wrote nothing";
}

TEST_F(RosterToolTest, PathsCp932CannotHoldAreRefused) {
    // The wave dash U+301C has no code in CP932, whose similar character is U+FF5E.
    const std::string path = dir / Utf8(u8"〜.bin");
    WriteBytes(path, original);
    // The path stands once in the place of each file that a command reads or writes as its main
    // argument, including the target of an export.
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"list", path}, {"set", path, "0", "age=1"}, {"export", roster, path}, {"restore", path}}) {
        EXPECT_EQ(Run(command), 2) << command[0];
        EXPECT_EQ(err.str(), "vokta-roster: the path " + path + " cannot be written in CP932, the encoding of roster paths\n");
    }
    EXPECT_EQ(ReadBytes(path), original);
}

// --- export and import ---

class CsvImportTest : public RosterToolTest {
protected:
    // Writes the bytes as they are, without translating line ends, so a test decides between LF
    // and CRLF itself and can put zero bytes into a string built with a length.
    void WriteCsv(const std::string& text) { WriteBytes(csv, Bytes(text.begin(), text.end())); }
    std::string ReadCsv() {
        const Bytes bytes = ReadBytes(csv);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(CsvImportTest, ExportThenImportGivesAByteIdenticalFile) {
    ASSERT_EQ(Run({"export", roster, csv}), 0) << err.str();
    EXPECT_EQ(out.str(), "exported 842 records to " + csv + "\n");
    const std::string exported = ReadCsv();
    EXPECT_TRUE(exported.starts_with("index,name,age,stipend,loyalty,military,domestic,soldiers,firearms\r\n"));
    EXPECT_NE(exported.find(Utf8(u8"\r\n14,上限,100,255,16,16,16,50,50\r\n")), std::string::npos);

    // The name column only confirms that a row belongs to its record. Names are not written back,
    // so one with an undecodable byte survives, and values equal to the stored ones are not
    // checked against their range.
    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), original) << "out-of-range values (records 11 to 13) stay as they are";
}

// A name a spreadsheet would run as a formula is written with a leading
// apostrophe, in a file and on standard output; import takes back exactly
// that, so the round trip stays byte-identical.
TEST_F(CsvImportTest, FormulaLookingNamesAreWrittenAsTextAndReadBack) {
    struct Case {
        int record;
        std::string name;
        std::string cell;  // as the CSV file holds it
    };
    // Only the first character counts, so a=1 stays bare. A tab or carriage return in front needs
    // both measures: the apostrophe goes inside the quotes.
    const Case cases[] = {
        {40, "=1+1", "'=1+1"},
        {41, "+SUM(A1)", "'+SUM(A1)"},
        {42, "-2", "'-2"},
        {43, "@cmd", "'@cmd"},
        {44, "\tx", "\"'\tx\""},
        {45, "\rx", "\"'\rx\""},
        {46, "a=1", "a=1"},
        {47, "'=1", "'=1"},  // an apostrophe of its own is kept as it is
    };
    for (const Case& c : cases) PutName(original, c.record, c.name);
    WriteBytes(roster, original);
    ASSERT_EQ(Run({"export", roster, csv}), 0) << err.str();
    const std::string exported = ReadCsv();
    ASSERT_EQ(Run({"list", roster, "--format", "csv"}), 0) << err.str();
    // Both commands must produce the same text, so the apostrophe also protects a listing that is
    // saved to a file by hand.
    EXPECT_EQ(out.str(), exported);
    // The line break and the index in front tie the cell to its own row.
    for (const Case& c : cases)
        EXPECT_NE(exported.find("\r\n" + std::to_string(c.record) + "," + c.cell + ","), std::string::npos) << c.cell;
    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), original);
}

// A spreadsheet gives such a name back without its apostrophe: it is still
// the record's name, and the row is taken.
TEST_F(CsvImportTest, AFormulaLookingNameGivenBackWithoutItsApostropheIsTheName) {
    PutName(original, 40, "=1+1");
    PutName(original, 41, "'=1");
    WriteBytes(roster, original);
    // The cell '=1 could be an escaped =1 or a name with its own apostrophe; comparing it with the
    // record's name settles which. Records and columns absent from the file are left as they are.
    WriteCsv("index,name,age\r\n40,=1+1,7\r\n41,'=1,8\r\n");
    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), WithByte(WithByte(original, 40, kAgeByte, 7), 41, kAgeByte, 8));
}

TEST_F(CsvImportTest, ImportChangesOnlyTheValuesThatDifferKeepingOutOfRangeOnesUntouched) {
    ASSERT_EQ(Run({"export", roster, csv}), 0) << err.str();
    std::string edited = ReadCsv();
    // Record 13 holds 255 everywhere; only its firearms change.
    const size_t line = edited.find("\r\n13,") + 2;
    // line was moved past the line break in front of the row, so this search finds the end of the
    // same row and not the break already matched.
    const size_t end = edited.find("\r\n", line);
    const std::string last = ",255";
    ASSERT_EQ(edited.substr(end - last.size(), last.size()), last);
    // The last column is firearms. A hexadecimal 0x0A is accepted and stored as 10.
    edited.replace(end - last.size(), last.size(), ",0x0A");
    WriteCsv(edited);

    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();
    // The age of 255 in this row is above its limit of 100 and is accepted all the same, because
    // it equals what the record already holds. Only the changed value has to be in range.
    EXPECT_EQ(ReadBytes(roster), WithByte(original, sr::kAllAttributes255Record, kFirearmsByte, 10));
    EXPECT_EQ(ReadBytes(backup), original);
}

TEST_F(CsvImportTest, ImportWithAnyRefusedRowWritesNothingAndNamesEveryLine) {
    struct Case {
        std::string csv;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"index,age\n1,5\n14,101\n", {Utf8(u8"line 3: 年齢: 値が無効です。有効値は（0～100）です。")}},
        {"index,age\n1,5\n14,x\n", {Utf8(u8"line 3: 年齢: 'x' は整数ではありません")}},
        {Utf8(u8"index,name,age\n14,上限,5\n30,別名,5\n"),
         {Utf8(u8"line 3: the name \"別名\" is not record 30's name \"同名\"")}},
        {"index,age\n1,5\n14\n", {"line 3: 2 fields expected, 1 found"}},
        {"index,age\n1,5\n842,5\n", {"line 3: record 842 does not exist"}},
        {Utf8(u8"index,年齢\n1,5\n1x,5\n"), {"line 3: 1x is not a record index"}},
        {"index,age\n1,5\n1,6\n", {"line 3: record 1 is already given on line 2"}},
        {"index,age\n14,101\n1,5\n15,\"x\"\n", {"line 2: ", "line 4: "}},
        {"index,height\n1,5\n", {"line 1: unknown column \"height\""}},
        {"index,age,age\n1,5,5\n", {"line 1: the column age is given twice"}},
        {"age\n5\n", {"line 1: the header row has no index column"}},
        {"index,age\n1,\"5\n", {"line 2: a quote is left open"}},
        {"", {"the CSV file is empty"}},
        {std::string("index,age\n5,40\0\n", 16), {Utf8(u8"line 2: 年齢: '40\\x00' holds a control character")}},
        {"index,age\n99999999999999,5\n", {"line 2: record 99999999999999 does not exist"}},
        {"index,age\n5," + std::string(1000000, 'x') + "\n", {"'" + std::string(40, 'x') + "...' "}},
    };
    for (const Case& c : cases) {
        WriteCsv(c.csv);
        EXPECT_EQ(Run({"import", roster, csv}), 2) << c.csv;
        // Several messages in one case mean that reading goes on after the first bad row, so that
        // one run tells of all of them.
        for (const std::string& message : c.messages)
            EXPECT_NE(err.str().find(message), std::string::npos) << err.str().substr(0, 500);
        EXPECT_LT(err.str().size(), 1000u) << "a bad value is quoted as an excerpt";
        EXPECT_EQ(ReadBytes(roster), original) << c.csv.substr(0, 50);
        EXPECT_FALSE(BackupExists()) << c.csv;
    }
}

TEST_F(CsvImportTest, ImportTakesAnyColumnsByAliasOrCaption) {
    // The byte order mark is skipped and does not become part of the first column's name. The
    // index column may stand anywhere, and columns left out are not changed.
    WriteCsv(Utf8(u8"\xEF\xBB\xBF" u8"兵士,index\r\n1,14\r\n"));
    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();
    // 19 is the position of the soldiers byte, the column called 兵士 here.
    EXPECT_EQ(ReadBytes(roster), WithByte(original, kUpperRecord, 19, 1));
}

TEST_F(CsvImportTest, ExportAndImportReportFilesThatCannotBeUsed) {
    EXPECT_EQ(Run({"import", roster, dir / "missing.csv"}), 2);
    EXPECT_EQ(err.str(), Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + dir / "missing.csv" + Utf8(u8" は開けません: ") + MissingFileReason() + "\n");
    // A folder is refused because no file can be created in its place, not with the advice to use
    // --force.
    EXPECT_EQ(Run({"export", roster, dir.Path().string()}), 2) << "a directory";
    EXPECT_NE(err.str().find(Utf8(u8"を作成できません")), std::string::npos) << err.str();
}

// --- diff and restore ---

TEST_F(RosterToolTest, DiffReportsNamesValuesOtherBytesAndTrailingData) {
    const std::string other = dir / "other.bin";
    WriteBytes(other, original);
    // Equal files give status 0 and no output at all, so a script can rely on the status alone.
    EXPECT_EQ(Run({"diff", roster, other}), 0);
    EXPECT_EQ(out.str(), "");

    Bytes changed = WithByte(original, kUpperRecord, kAgeByte, 99);
    PutName(changed, kUpperRecord, "下限");
    // Zero bytes are passed over when a name is read, so 川 may move from bytes 2 and 3 to 3 and 4
    // without changing the text. The difference is then reported as other bytes 2, 3 and 4, not as
    // a new name.
    PutName(changed, sr::kZeroGapNameRecord, std::string("北\0川\0正吉", 10));  // reads the same
    changed = WithByte(changed, sr::kSixCharNameRecord, 25, 0);
    // The last byte of the file lies behind the records, so it belongs to the trailing data and
    // gets a line without an index.
    changed.back() = 0;
    WriteBytes(other, changed);
    EXPECT_EQ(Run({"diff", roster, other}), 1);
    // The lines come in the order of the records, whatever the order of the changes above.
    EXPECT_EQ(out.str(), Utf8(u8"5 北川正吉: other bytes at 2, 3, 4\n"
                              u8"7 東雲原新之助: other bytes at 25\n"
                              u8"14 上限: 武将名 \"上限\" -> \"下限\", 年齢 100 -> 99\n"
                              u8"the data after the last record differs\n"));

    changed = original;
    changed.pop_back();
    WriteBytes(other, changed);
    EXPECT_EQ(Run({"diff", roster, other}), 1);
    // With one byte less the part common to both files is still equal, so the lengths are the only
    // difference reported.
    EXPECT_EQ(out.str(), "length: " + roster + " has 26949 bytes, " + other + " has 26948\n");

    // A file that cannot be read gives 2, which keeps it apart from the 1 of files that differ.
    EXPECT_EQ(Run({"diff", roster, dir / "missing.bin"}), 2);
    EXPECT_NE(err.str().find(Utf8(u8"は開けません")), std::string::npos) << err.str();
}

#ifndef _WIN32  // permission bits
// A restore keeps the roster's own permission bits, as every other write
// does; an export creates its file with the roster's bits, as cp does, and
// one that replaces a file keeps that file's.
TEST_F(CsvImportTest, RestoreAndExportKeepTheRostersPermissionBits) {
    struct Case {
        std::vector<std::string> command;
        std::string written;
        std::optional<unsigned> before;  // the written file's bits before; none: it is new
        unsigned after;
    };
    // The backup has 0644 and the roster 0600, so a restore that took over the backup's bits would
    // show. The forced export meets a file with 0664 and must not narrow it to the roster's 0600.
    const Case cases[] = {
        {{"restore", roster}, roster, 0600, 0600},
        {{"export", roster, csv}, csv, std::nullopt, 0600},
        {{"export", roster, csv, "--force"}, csv, 0664, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0] + " of " + c.written);
        // Every case starts without a CSV file, because the plain export refuses an existing one;
        // line by line below it is created again only where bits to keep are given.
        std::filesystem::remove(csv);
        WriteBytes(roster, original);
        ASSERT_EQ(::chmod(roster.c_str(), 0600), 0);
        WriteBytes(backup, original);
        ASSERT_EQ(::chmod(backup.c_str(), 0644), 0);
        if (c.before && c.written == csv) WriteCsv("old");
        if (c.before) {
            // For restore the written file is the roster itself, for export the CSV file.
            ASSERT_EQ(::chmod(c.written.c_str(), *c.before), 0);
        }
        ASSERT_EQ(Run(c.command), 0) << err.str();
        EXPECT_EQ(ModeOf(c.written), c.after);
    }
}
#endif

TEST_F(RosterToolTest, RestorePutsTheBackupBackOverTheFile) {
    // This run makes the backup that the restore then reads, so the two commands have to agree on
    // its name and content.
    ASSERT_EQ(Run({"set", roster, "all", "age=1"}), 0) << err.str();
    ASSERT_EQ(Run({"restore", roster}), 0) << err.str();
    EXPECT_EQ(out.str(), "restored " + roster + " from " + backup + "\n");
    EXPECT_EQ(ReadBytes(roster), original);
}

TEST_F(RosterToolTest, RestoreRefusesAMissingBackupLeavingTheFile) {
    // No command has written the roster yet, so there is no backup copy.
    EXPECT_EQ(Run({"restore", roster}), 2);
    EXPECT_EQ(err.str(), Utf8(u8"vokta-roster: ﾌｧｲﾙ ") + backup + Utf8(u8" は開けません: ") + MissingFileReason() + "\n");
    EXPECT_EQ(ReadBytes(roster), original);
}

TEST_F(RosterToolTest, RestoreRepairsADamagedFile) {
    WriteBytes(backup, original);
    // Ten bytes are far too short for a roster, and any other command would refuse the file.
    // Restore needs only the backup to be whole.
    WriteBytes(roster, Bytes(10, 0));
    ASSERT_EQ(Run({"restore", roster, "--dry-run"}), 0) << err.str();
    // Changes cannot be listed record by record against a damaged file, so the dry run says that
    // it is replaced whole and gives the reason it could not be read.
    EXPECT_NE(out.str().find(Utf8(u8"the file is replaced whole: ﾌｧｲﾙ ")), std::string::npos) << out.str();
    EXPECT_EQ(ReadBytes(roster), Bytes(10, 0));
    ASSERT_EQ(Run({"restore", roster}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), original);
}

// --- the command line itself ---

TEST_F(RosterToolTest, EveryCommandHasHelpAndUsageErrorsExitWith2) {
    for (const char* command : {"list", "show", "set", "export", "import", "diff", "restore"}) {
        EXPECT_EQ(Run({command, "--help"}), 0) << command;
        EXPECT_TRUE(out.str().find(std::string("Usage: vokta-roster ") + command) != std::string::npos) << out.str();
    }
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"frob"}, {"list"}, {"list", roster, "--format", "xml"}, {"set", roster, "1"}, {"diff", roster}}) {
        // The first case has no arguments, so arguments[0] must not be touched for its label.
        EXPECT_EQ(Run(arguments), 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_NE(err.str(), "");
    }
}


TEST_F(RosterToolTest, UsageErrorsSayWhatIsWrongWithTheToolsName) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Messages are compared from their beginning, since a hint about --help may follow. The hint
    // names the command once it is known: an unknown option before any command points to the
    // general help, one after list to the help of list.
    const Case cases[] = {
        {{"frob", roster}, "vokta-roster: unknown command \"frob\"; the commands are list, show, set, export, import, diff, restore\n"},
        {{}, "vokta-roster: no command given; the commands are list, show, set, export, import, diff, restore\n"},
        {{"--bogus"}, "vokta-roster: unknown option --bogus\nRun 'vokta-roster --help' for the commands and options.\n"},
        {{"list", "--bogus", roster}, "vokta-roster: unknown option --bogus\nRun 'vokta-roster list --help' for"},
        {{"export", roster, "x.csv", "--bogus=1"}, "vokta-roster: unknown option --bogus\n"},
        {{"list", roster, "--format", "xml"}, "vokta-roster: --format: \"xml\" is not table, csv or json\n"},
        {{"show", roster, "1", "--format", "csv"}, "vokta-roster: --format: \"csv\" is not text or json\n"},
        {{"export", roster, "-", "--encoding", "latin1"}, "vokta-roster: --encoding: \"latin1\" is not utf-8 or cp932\n"},
        {{"list", roster, "--format", "csv", "--format", "json"}, "vokta-roster: --format is given more than once\n"},
        {{"list", roster, "--format"}, "vokta-roster: --format needs a value\n"},
        {{"set", roster, "1", "age=3", "--dry-run=maybe"}, "vokta-roster: --dry-run takes no value\n"},
        {{"list"}, "vokta-roster: list needs FILE\nRun 'vokta-roster list --help' for its arguments and options.\n"},
        {{"set", roster, "1"}, "vokta-roster: set needs ASSIGNMENT\n"},
        {{"list", roster, "b", "c"}, "vokta-roster: unexpected arguments \"b\", \"c\"\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2);
        EXPECT_TRUE(err.str().starts_with(c.message)) << err.str();
        // Usage errors leave standard output empty, so a program reading from a pipe never takes
        // an error text for data.
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_TRUE(out.str().starts_with("vokta-roster ")) << out.str();
}

TEST_F(RosterToolTest, OutputThatCannotBeWrittenIsAnError) {
    std::istringstream in;
    // A stream without a buffer is bad from the start, so every write to it fails, as on a closed
    // or full output.
    std::ostream unwritable(nullptr);
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"list", roster}, {"show", roster, "1"}, {"--help"}}) {
        err.str("");
        // Called directly because Run passes the fixture's own out, which can be written; for the
        // same reason err is emptied by hand above.
        EXPECT_EQ(cli::RunRosterTool(arguments, in, unwritable, err), 2) << arguments[0];
        EXPECT_EQ(err.str(), "vokta-roster: cannot write to standard output\n");
    }
}

// A program that keeps writers out but lets readers in (on Windows as a
// game may hold its save) lets the roster be listed; a write waits for it
// and then says the file is in use. One that shares nothing on Windows
// keeps readers out too.
TEST_F(RosterToolTest, AFileHeldAgainstWritersIsListedButNotWritten) {
    {
        // The holder lives for this block only. Its hold ends at the closing brace, before the
        // roster is read again below.
        ForeignHolder other(roster, ForeignHolder::Beside::Readers);
        EXPECT_EQ(Run({"list", roster}), 0) << err.str();
        EXPECT_EQ(Run({"set", roster, "0", "age=1"}), 2);
        EXPECT_TRUE(err.str().ends_with(Utf8(u8" は開けません: in use by another program\n"))) << err.str();
    }
#ifdef _WIN32
    {
        ForeignHolder other(roster, ForeignHolder::Beside::Nobody);
        EXPECT_EQ(Run({"list", roster}), 2);
        EXPECT_TRUE(err.str().ends_with(Utf8(u8" は開けません: in use by another program\n"))) << err.str();
    }
#endif
    EXPECT_EQ(ReadBytes(roster), original);
}

// --- untrusted names ---

TEST_F(RosterToolTest, ControlCharactersInNamesAreEscapedOnTheTerminalAndQuotedInCsvAndJson) {
    PutName(original, 40, "a\x1b[2J\r\\");
    WriteBytes(roster, original);
    // Each control character becomes \x and two digits, and a backslash is doubled, so the shown
    // form cannot be confused with a name that contains the text \x1b itself.
    const std::string shown = "a\\x1b[2J\\x0d\\\\";

    ASSERT_EQ(Run({"list", roster}), 0) << err.str();
    EXPECT_EQ(out.str().find_first_of("\x1b\r"), std::string::npos) << "no raw control character reaches the terminal";
    EXPECT_TRUE(OutLines()[1 + 40].starts_with(" 40  " + shown + "  ")) << OutLines()[1 + 40];
    // The shown name takes 14 cells, more than any other, and sets the width: 14 less the 6 cells
    // of 武将名 plus the gap of 2 gives 10 blanks before 年齢.
    EXPECT_TRUE(OutLines()[0].starts_with(Utf8(u8"  #  武将名") + std::string(shown.size() - 6 + 2, ' ') + Utf8(u8"年齢")))
        << "the name column is as wide as the name shown: " << OutLines()[0];

    // The escaped text works as a selector, so a name can be copied from the listing without
    // typing control characters.
    ASSERT_EQ(Run({"show", roster, shown}), 0) << "selected by the name list shows: " << err.str();
    EXPECT_NE(out.str().find(Utf8(u8"武将名  ") + shown + "\n"), std::string::npos) << out.str();
    ASSERT_EQ(Run({"set", roster, "40", "age=1", "--dry-run"}), 0) << err.str();
    EXPECT_TRUE(out.str().starts_with("40 " + shown + ": ")) << out.str();

    ASSERT_EQ(Run({"list", roster, "--format", "csv"}), 0) << err.str();
    // CSV keeps the raw bytes, because the file must lead back to the same name on import; the
    // carriage return is what makes the field quoted.
    EXPECT_NE(out.str().find("\r\n40,\"a\x1b[2J\r\\\","), std::string::npos);
    ASSERT_EQ(Run({"list", roster, "--format", "json"}), 0) << err.str();
    EXPECT_NE(out.str().find("\"name\": \"a\\u001b[2J\\u000d\\\\\""), std::string::npos);
}

// --- JSON ---

TEST_F(RosterToolTest, ShowAndDiffWriteJson) {
    ASSERT_EQ(Run({"show", roster, "14", "--format", "json"}), 0) << err.str();
    EXPECT_EQ(out.str(), Utf8(u8"{\"index\": 14, \"name\": \"上限\", \"age\": 100, \"stipend\": 255, \"loyalty\": 16, "
                              u8"\"military\": 16, \"domestic\": 16, \"soldiers\": 50, \"firearms\": 50}\n"));

    const std::string other = dir / "other.bin";
    WriteBytes(other, original);
    // JSON escapes the backslashes of Windows paths.
    const auto json = [](std::string path) {
        // Steps over both the inserted backslash and the one found, so neither is doubled again:
        // in C:\a the find is at 2, and the search goes on at 4.
        for (size_t at = 0; (at = path.find('\\', at)) != std::string::npos; at += 2) path.insert(at, 1, '\\');
        return path;
    };
    ASSERT_EQ(Run({"diff", roster, other, "--format", "json"}), 0) << err.str();
    EXPECT_EQ(out.str(), "{\n  \"a\": \"" + json(roster) + "\",\n  \"b\": \"" + json(other) +
                             "\",\n  \"identical\": true,\n  \"records\": [],\n  \"lengths\": null,\n"
                             "  \"trailing_data_differs\": false\n}\n");

    Bytes changed = WithByte(original, kUpperRecord, kAgeByte, 99);
    PutName(changed, kUpperRecord, "下限");
    // A byte outside the name and the attributes, so this record must appear with empty changes
    // and its position under other_bytes.
    changed = WithByte(changed, sr::kSixCharNameRecord, 25, 0);
    changed.pop_back();
    WriteBytes(other, changed);
    ASSERT_EQ(Run({"diff", roster, other, "--format", "json"}), 1) << err.str();
    // from is the value in the first file and to the one in the second. Missing bytes at the end
    // show in lengths, while trailing_data_differs stays false because it compares only what both
    // files have.
    EXPECT_EQ(out.str(), "{\n  \"a\": \"" + json(roster) + "\",\n  \"b\": \"" + json(other) + "\",\n  \"identical\": false,\n"
                         "  \"records\": [\n" +
                             Utf8(u8"    {\"index\": 7, \"name\": \"東雲原新之助\", \"changes\": {}, \"other_bytes\": [25]},\n"
                                  u8"    {\"index\": 14, \"name\": \"上限\", \"changes\": {\"name\": {\"from\": \"上限\", "
                                  u8"\"to\": \"下限\"}, \"age\": {\"from\": 100, \"to\": 99}}, \"other_bytes\": []}\n") +
                             "  ],\n  \"lengths\": {\"a\": 26949, \"b\": 26948},\n  \"trailing_data_differs\": false\n}\n");
}

// --- export and import: streams, existing files, encodings, limits ---

TEST_F(CsvImportTest, ExportWritesNoExistingFileWithoutForceAndNeverItsRoster) {
    // A second name for the same file: comparing the paths as text would not show that the export
    // is about to replace its own roster.
    const std::string link = dir / "link.bin";
    std::filesystem::create_hard_link(roster, link);
    WriteCsv("kept");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // With the arguments swapped the four bytes of the CSV file are read as a roster and refused,
    // before the real roster could be replaced. --force allows replacing another file but not the
    // roster itself, under either name.
    const Case cases[] = {
        {{"export", roster, csv}, csv + " already exists; give --force to replace it"},
        {{"export", csv, roster}, Utf8(u8"は短すぎます")},  // the arguments swapped
        {{"export", roster, roster, "--force"}, "will not write " + roster + ": it is the roster " + roster + " itself"},
        {{"export", roster, link, "--force"}, "will not write " + link + ": it is the roster"},
        {{"export", roster, csv, "--bom", "--encoding", "cp932"}, "--bom is for UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(ReadBytes(roster), original) << c.message;
        EXPECT_EQ(ReadCsv(), "kept") << c.message;
    }
    ASSERT_EQ(Run({"export", roster, csv, "--force"}), 0) << err.str();
    EXPECT_TRUE(ReadCsv().starts_with("index,name,"));
}

TEST_F(CsvImportTest, DashIsStandardOutputForExportAndStandardInputForImport) {
    ASSERT_EQ(Run({"export", roster, "-"}), 0) << err.str();
    const std::string exported = out.str();
    // The count of exported records, printed for a file, is left out here, as it would end up in
    // the CSV data.
    EXPECT_TRUE(exported.starts_with("index,name,age,")) << "the CSV text alone";
    EXPECT_FALSE(std::filesystem::exists(dir / "-"));

    std::string edited = exported;
    const std::string upper = Utf8(u8"\r\n14,上限,100,");
    edited.replace(edited.find(upper), upper.size(), Utf8(u8"\r\n14,上限,42,"));
    // The edited text is passed as the standard input of the run, and no file is involved but the
    // roster.
    ASSERT_EQ(Run({"import", roster, "-"}, edited), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), WithByte(original, kUpperRecord, kAgeByte, 42));
}

TEST_F(CsvImportTest, ExportAndImportTakeCp932OrUtf8WithAByteOrderMark) {
    ASSERT_EQ(Run({"export", roster, csv, "--bom"}), 0) << err.str();
    EXPECT_TRUE(ReadCsv().starts_with("\xEF\xBB\xBF" "index,name,"));
    // The mark contradicts the option, and the tool refuses instead of choosing between them,
    // which could garble the names.
    EXPECT_EQ(Run({"import", roster, csv, "--encoding", "cp932"}), 2);
    EXPECT_NE(err.str().find("begins with a UTF-8 byte order mark: it is UTF-8; leave out --encoding cp932"),
              std::string::npos) << err.str();
    ASSERT_EQ(Run({"import", roster, csv}), 0) << err.str();

    // --force is needed because the UTF-8 export above left its file behind.
    ASSERT_EQ(Run({"export", roster, csv, "--encoding", "cp932", "--force"}), 0) << err.str();
    std::string exported = ReadCsv();
    const std::string upper = "\r\n14,上限,100,";  // a CP932 literal
    ASSERT_NE(exported.find(upper), std::string::npos);
    // In CP932 the name needs no conversion, so 0x80 goes out unchanged, and the quote is doubled
    // inside the quoted field.
    EXPECT_NE(exported.find("\r\n21,\"\"\"\x01\x80\\\","), std::string::npos) << "the roster's own bytes";

    EXPECT_EQ(Run({"import", roster, csv}), 2);
    EXPECT_EQ(err.str(), "vokta-roster: the CSV file is not UTF-8 (line 2); if it is CP932 (Shift-JIS), as Excel on "
                         "Japanese Windows saves CSV, give --encoding cp932\n");
    // The name of the encoding is accepted in capitals too.
    ASSERT_EQ(Run({"import", roster, csv, "--encoding", "CP932"}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), original);
    exported.replace(exported.find(upper), upper.size(), "\r\n14,上限,42,");
    WriteCsv(exported);
    ASSERT_EQ(Run({"import", roster, csv, "--encoding", "cp932"}), 0) << err.str();
    EXPECT_EQ(ReadBytes(roster), WithByte(original, kUpperRecord, kAgeByte, 42));

    // The mark FF FE in front is enough to recognise UTF-16, and the message says so instead of
    // complaining about broken UTF-8.
    WriteCsv("\xFF\xFEi\0n\0");
    EXPECT_EQ(Run({"import", roster, csv}), 2);
    EXPECT_NE(err.str().find("the CSV file is UTF-16 text"), std::string::npos) << err.str();
    // The reverse mistake: UTF-8 text without a mark, read as CP932, could turn the names into
    // other characters, so it is recognised by its content.
    WriteCsv(Utf8(u8"index,name\n14,上限\n"));
    EXPECT_EQ(Run({"import", roster, csv, "--encoding", "cp932"}), 2);
    EXPECT_EQ(err.str(), "vokta-roster: the CSV file reads as UTF-8, not as CP932: leave out --encoding cp932\n");
}

TEST_F(CsvImportTest, ImportRefusesTooLargeInputAndCountsRefusedLinesAfterTwenty) {
    // The header line has 10 bytes and 1 << 20 is 1048576, which gives the 1048586 bytes of the
    // message.
    std::string large = "index,age\n" + std::string(1 << 20, '\n');
    WriteCsv(large);
    EXPECT_EQ(Run({"import", roster, csv}), 2);
    EXPECT_EQ(err.str(), "vokta-roster: the CSV file is too large: 1048586 bytes, where at most 1048576 are read\n");
    EXPECT_EQ(Run({"import", roster, "-"}, large), 2);
    // Standard input has no size to ask for beforehand, so the message can only say that the limit
    // was passed.
    EXPECT_EQ(err.str(), "vokta-roster: the CSV file is too large: more than 1048576 bytes, where at most 1048576 are read\n");

    std::string bad = "index,age\n";
    for (int i = 0; i < 30; ++i) bad += std::to_string(i) + ",x\n";
    WriteCsv(bad);
    EXPECT_EQ(Run({"import", roster, csv}), 2);
    EXPECT_NE(err.str().find("\nline 21: "), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("\nline 22: "), std::string::npos) << err.str();
    EXPECT_TRUE(err.str().ends_with("\nand 10 more lines refused\n")) << err.str();
    EXPECT_EQ(ReadBytes(roster), original);
}

}  // namespace
