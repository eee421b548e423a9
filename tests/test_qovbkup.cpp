#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "components/qovbkup.h"
#include "framework/system/FaultSeam.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

const std::string kWildcardMessage = "ファイル名にワイルドカードが含まれています。";

TEST(MakeBackUpFileName, DropsTheExtensionAndAppendsBak) {
    struct Case {
        std::string name;
        std::string backup;  // "" = refused with the wildcard message
    };
    // In the last row below, the slash, these 256 bytes and ".bin.t" make 263 bytes, so the "*" is
    // byte 264 of the path.
    const std::string longBase(256, 'a');
    const std::string longFolder = "/" + std::string(300, 'd') + "/";
    // Only the last extension goes, and a dot in a folder name starts none. The fallback name
    // ~QOVBKUP stands in only when nothing at all is left of the path: ".bin" gets it, while
    // "C:\data\" keeps its folder and becomes "C:\data\.BAK". The row "?表" shows why the split
    // must respect double-byte characters: cut at the second byte of 表, the file name would be
    // empty and the "?" would count as part of the folder, where wildcards are allowed.
    const Case cases[] = {
        {"C:\\GAME\\SAVE\\busyo.bin", "C:\\GAME\\SAVE\\busyo.BAK"},
        {"busyo.bin", "busyo.BAK"},
        {"a.b.bin", "a.b.BAK"},
        {"busyo", "busyo.BAK"},
        {"C:\\data\\", "C:\\data\\.BAK"},
        {".bin", "~QOVBKUP.BAK"},
        {"", "~QOVBKUP.BAK"},
        {"C:", "C:.BAK"},
        {"/dir/busyo.bin", "/dir/busyo.BAK"},
        {"/dir.d/busyo", "/dir.d/busyo.BAK"},
        {"dir\\sub/busyo.bin", "dir\\sub/busyo.BAK"},
        {"C:\\save\\.", "C:\\save\\..BAK"},
        {"C:\\save\\..", "C:\\save\\...BAK"},
        // 表 and ソ end in the byte of "\", which must not split the name here
        {"C:\\ソフト\\武将.表", "C:\\ソフト\\武将.BAK"},
        {"C:\\save\\?表", ""},
        {"C:\\sa*ve\\busyo.bin", "C:\\sa*ve\\busyo.BAK"},  // wildcards only count in the file name
        {"C:\\save\\*.bin", ""},
        {"C:\\save\\busyo.b?n", ""},
        {"busyo?", ""},
        // The whole path counts, however long: the backup is always beside
        // its file, and a wildcard past the 260th byte is one too.
        {longFolder + "busyo.bin", longFolder + "busyo.BAK"},
        {longFolder + "表.bin", longFolder + "表.BAK"},
        {"/" + longBase + ".bin.t*t", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new component for each row, so that a message left by a refused name cannot pass for
        // the next row's.
        TQovBackUpFile component(nullptr);
        EXPECT_EQ(component.MakeBackUpFileName(c.name), c.backup);
        EXPECT_EQ(component.ErrMsg, c.backup.empty() ? kWildcardMessage : "");
    }
}

class QovBackUpFileTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test body early, so an armed fault does not carry over
    // into the next test.
    void TearDown() override { fw::FaultSeam::Disengage(); }

    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const { test_support::WriteText(At(name), bytes); }
    std::string Get(const std::string& name) const { return test_support::ReadText(At(name)); }
    std::set<std::string> Entries() const { return test_support::EntriesOf(dir_); }

    test_support::TempDir tempDir_;
    // Refers to the path of tempDir_, which must stay declared above it because members are
    // initialised in order of declaration.
    const fs::path& dir_ = tempDir_.Path();
    TQovBackUpFile backup_{nullptr};
};

TEST_F(QovBackUpFileTest, EachRefusalHasItsMessage) {
    struct Case {
        const char* original;  // inside the test directory unless blank
        const char* backup;
        bool (TQovBackUpFile::*operation)();
        const char* message;
    };
    // A blank backup name is refused by Restore and DeleteBackUp but not by BackUp, which derives
    // one. That is why "missing.bin" gets as far as the general copy error and "*.bin" fails on
    // the wildcard instead.
    const Case cases[] = {
        {"", "busyo.BAK", &TQovBackUpFile::BackUp, "バックアップ対象のファイル名が指定されていません。"},
        {" \t\r\n", "busyo.BAK", &TQovBackUpFile::BackUp, "バックアップ対象のファイル名が指定されていません。"},
        {"missing.bin", "", &TQovBackUpFile::BackUp, "バックアップ処理でエラーが発生しました。"},
        {"*.bin", "", &TQovBackUpFile::BackUp, "ファイル名にワイルドカードが含まれています。"},
        {"", "busyo.BAK", &TQovBackUpFile::Restore, "復元先のファイル名が指定されていません。"},
        {"busyo.bin", "  ", &TQovBackUpFile::Restore, "復元もとのファイル名が指定されていません。"},
        {"busyo.bin", "missing.BAK", &TQovBackUpFile::Restore, "復元処理でエラーが発生しました。"},
        {"busyo.bin", " ", &TQovBackUpFile::DeleteBackUp, "削除するファイル名が指定されていません。"},
    };
    // Blank names are passed on unchanged: joined to the directory, " " would become a path that
    // is no longer blank, and the refusal under test would not come.
    auto inDirectory = [&](const char* name) { return fw::Trim(name).empty() ? std::string(name) : At(name); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Put("busyo.bin", "roster");
        Put("busyo.BAK", "old backup");
        TQovBackUpFile component(nullptr);
        component.OrgFileName = inDirectory(c.original);
        component.BackUpFileName = inDirectory(c.backup);
        EXPECT_FALSE((component.*c.operation)());
        EXPECT_EQ(component.ErrMsg, c.message);
        EXPECT_EQ(Get("busyo.bin"), "roster");
        EXPECT_EQ(Get("busyo.BAK"), "old backup");
        // Also shows that the failed backup of missing.bin left no missing.BAK behind.
        EXPECT_EQ(Entries(), (std::set<std::string>{"busyo.bin", "busyo.BAK"}));
    }
}

TEST_F(QovBackUpFileTest, BackUpDerivesTheNameOnceAndReplacesAnOldBackup) {
    Put("busyo.bin", "first");
    // Longer than "first", so that a copy which overwrote without truncating would leave a visible
    // tail.
    Put("busyo.BAK", "stale backup, longer than the roster");
    // The blanks around the name must be trimmed before the backup name is derived, or the
    // comparison with busyo.BAK below would fail.
    backup_.OrgFileName = " " + At("busyo.bin") + "\t";
    ASSERT_TRUE(backup_.BackUp()) << backup_.ErrMsg;
    EXPECT_EQ(backup_.BackUpFileName, At("busyo.BAK"));
    EXPECT_EQ(Get("busyo.BAK"), "first");

    Put("other.bin", "second");
    // BackUpFileName still holds the name derived by the first call, so other.bin is saved over
    // busyo.BAK and no other.BAK appears. Code that reuses a component for another file has to set
    // or blank BackUpFileName itself.
    backup_.OrgFileName = At("other.bin");
    ASSERT_TRUE(backup_.BackUp());
    EXPECT_EQ(Get("busyo.BAK"), "second");
    EXPECT_EQ(Entries(), (std::set<std::string>{"busyo.bin", "busyo.BAK", "other.bin"}));
}

// A roster deeper than the 260 bytes of the old path limit gets its backup
// beside it, and nothing is written anywhere else.
TEST_F(QovBackUpFileTest, ADeepRosterGetsItsBackupBesideIt) {
#ifdef _WIN32
    GTEST_SKIP() << "the test's own folder listing stops at MAX_PATH on Windows";
#endif
    // Two folders of 150 characters, because common file systems limit a single name to 255.
    const fs::path parent = dir_ / std::string(150, 'a');
    const fs::path folder = parent / std::string(150, 'b');
    fs::create_directories(folder);
    const std::string roster = (folder / "busyo.bin").string();
    // The part below dir_ is 312 bytes: three separators, 150 + 150 for the folders and 9 for
    // busyo.bin. A dir_ as short as "/tmp" therefore gives exactly 316.
    ASSERT_GE(roster.size(), 316u);
    test_support::WriteText(roster, "roster");
    backup_.OrgFileName = roster;
    ASSERT_TRUE(backup_.BackUp()) << backup_.ErrMsg;
    EXPECT_EQ(backup_.BackUpFileName, (folder / "busyo.BAK").string());
    EXPECT_EQ(test_support::ReadText(backup_.BackUpFileName), "roster");
    // Each level is listed by itself, so a backup written to a shortened path would show up as an
    // extra entry in one of the outer folders.
    EXPECT_EQ(Entries(), std::set<std::string>{parent.filename().string()});
    EXPECT_EQ(test_support::EntriesOf(parent), std::set<std::string>{folder.filename().string()});
    EXPECT_EQ(test_support::EntriesOf(folder), (std::set<std::string>{"busyo.bin", "busyo.BAK"}));
}

TEST_F(QovBackUpFileTest, RestoreCopiesBackAndDeleteIsTrueEvenForNoFile) {
    Put("busyo.bin", "damaged");
    Put("busyo.BAK", "saved");
    backup_.OrgFileName = At("busyo.bin");
    backup_.BackUpFileName = At("busyo.BAK") + "  ";
    ASSERT_TRUE(backup_.Restore()) << backup_.ErrMsg;
    EXPECT_EQ(Get("busyo.bin"), "saved");
    EXPECT_TRUE(backup_.DeleteBackUp());
    EXPECT_EQ(Entries(), std::set<std::string>{"busyo.bin"});
    // The file is already gone here; deleting it again counts as success and sets no message.
    EXPECT_TRUE(backup_.DeleteBackUp());
    EXPECT_EQ(backup_.ErrMsg, "");
}

// Every call of a copy is failed in turn, once and from then on: the old
// destination stays whole (or is wholly new once the rename went through),
// the source is untouched, no temporary file is left, and the failure is
// reported.
TEST_F(QovBackUpFileTest, CopiesFailingAtAnyStepLeaveTheOldDestinationWhole) {
    struct Copy {
        bool (TQovBackUpFile::*operation)();
        const char* source;
        const char* destination;
        const char* message;
    };
    const Copy copies[] = {
        {&TQovBackUpFile::BackUp, "busyo.bin", "busyo.BAK", "バックアップ処理でエラーが発生しました。"},
        {&TQovBackUpFile::Restore, "busyo.BAK", "busyo.bin", "復元処理でエラーが発生しました。"},
    };
    backup_.OrgFileName = At("busyo.bin");
    backup_.BackUpFileName = At("busyo.BAK");
    for (const Copy& copy : copies) {
        for (const int error : {ENOSPC, EIO, EACCES}) {
            for (const auto repeat : {fw::FaultSeam::Repeat::Once, fw::FaultSeam::Repeat::FromThenOn}) {
                for (int n = 1;; ++n) {
                    SCOPED_TRACE(testing::Message() << copy.destination << ", errno " << error << ", call " << n
                                                    << (repeat == fw::FaultSeam::Repeat::Once ? " once" : " on"));
                    Put(copy.source, "the source");
                    Put(copy.destination, "the old destination");
                    backup_.ErrMsg = "";
                    fw::FaultSeam::Reset();
                    fw::FaultSeam::FailCall(n, error, repeat);
                    const bool copied = (backup_.*copy.operation)();
                    const bool fired = fw::FaultSeam::Fired();
                    const std::vector<std::string> calls = fw::FaultSeam::Calls();
                    fw::FaultSeam::Disengage();

                    EXPECT_EQ(Entries(), (std::set<std::string>{"busyo.bin", "busyo.BAK"}));
                    EXPECT_EQ(Get(copy.source), "the source");
                    const auto failed = calls.begin() + std::min<size_t>(n - 1, calls.size());
                    const bool renamed = std::find(calls.begin(), failed, "rename") != failed;
                    if (copied) {
                        // Closing the source after reading it, or the lock on
                        // the replaced file, may fail unnoticed; a rename
                        // denied once on Windows is tried again, as another
                        // program's open of the file for a moment; a failure
                        // after the rename leaves a copy not yet flushed.
                        if (fired) {
                            EXPECT_TRUE(*failed == "close" || (*failed == "rename" && test_support::IsPassingDenial(error, repeat)) ||
                                        (renamed && !backup_.Flushed))
                                << *failed;
                        }
                        EXPECT_EQ(Get(copy.destination), "the source");
                    } else {
                        EXPECT_EQ(Get(copy.destination), renamed ? "the source" : "the old destination");
                        EXPECT_EQ(backup_.ErrMsg, copy.message);
                    }
                    if (!fired) break;
                }
            }
        }
    }
}

}  // namespace
