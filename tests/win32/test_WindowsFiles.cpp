// The file layer on Windows: share modes, the read-only attribute, the
// replace, and paths in CP932 that reach the disk as UTF-16.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/system/FaultSeam.h"
#include "framework/system/FileCopy.h"
#include "framework/system/FileSystem.h"
#include "framework/system/MemoryStream.h"
#include "framework/system/Replace.h"
#include "framework/system/win32/FileTurn.h"
#include "framework/system/win32/SystemCalls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowsProcess.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

// Fixture giving each test its own temporary directory. Save and Load go through the framework's
// file layer, while the checks read back with the support helpers, and the two message builders
// give the exact texts a refused open or create must carry.
class WindowsFiles : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so a fault still armed cannot reach the
    // next test.
    void TearDown() override { fw::FaultSeam::Disengage(); }

    std::string At(const std::string& name) const { return dir / name; }
    static void Save(const std::string& path, const std::string& bytes) {
        fw::WriteFileSafely(path, bytes.data(), bytes.size());
    }
    // The string is built from pointer and size, so zero bytes in the file survive. The default
    // lock is the stricter one; tests that want to share with readers pass Shared.
    static std::string Load(const std::string& path, fw::FileLock lock = fw::FileLock::Exclusive) {
        fw::MemoryStream image;
        image.LoadFromFile(path, lock);
        return std::string(image.Memory(), image.Size());
    }
    static std::string OpenMessage(const std::string& path) { return "ﾌｧｲﾙ " + path + " は開けません"; }
    static std::string CreateMessage(const std::string& path) { return "ﾌｧｲﾙ " + path + " を作成できません"; }

    TempDir dir;
};

// Gives the failure's message, or "(no failure)" when the action returns normally, so a save that
// should succeed can be checked by the same call.
template <typename Failure>
std::string MessageOf(auto action) {
    return FailureMessage<Failure>(action);
}

// A handle of another program that lets others read the file.
HANDLE OpenSharingReads(const std::string& path) {
    // Shares reading only: while the handle is open, an opener that wants to write, or that does
    // not itself share reading, is refused. The caller closes the handle.
    return CreateFileW(fs::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

TEST_F(WindowsFiles, AFileAnotherHandleHoldsIsRefusedAndKept) {
    WriteText(At("f"), "keep");
    {
        // This holder does not even let a Shared load in, unlike the reader further down. The
        // block ends its hold before that second half begins.
        ForeignHolder other(At("f"));
        EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { Load(At("f")); }), OpenMessage(At("f")));
        EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { Load(At("f"), fw::FileLock::Shared); }), OpenMessage(At("f")));
        EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(At("f"), "new"); }), CreateMessage(At("f")));
    }
    HANDLE reader = OpenSharingReads(At("f"));
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The same open reader stops an Exclusive load but not a Shared one; the lock argument alone
    // makes the difference.
    EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { Load(At("f")); }), OpenMessage(At("f")));
    EXPECT_EQ(Load(At("f"), fw::FileLock::Shared), "keep");  // a reader shares with readers
    EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(At("f"), "new"); }), CreateMessage(At("f")));
    CloseHandle(reader);
    EXPECT_EQ(ReadText(At("f")), "keep");
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
}

TEST_F(WindowsFiles, AFileInUseSaysSoInItsReason) {
    WriteText(At("f"), "keep");
    ForeignHolder other(At("f"));
    try {
        Load(At("f"));
        ADD_FAILURE() << "the load went through";
    } catch (const fw::FileOpenError& failure) {
        // The message only names the file; that another program is using it is told by Reason(),
        // so the exception itself is caught here.
        EXPECT_EQ(failure.Reason(), fw::FileInUseReason);
    }
}

TEST_F(WindowsFiles, AWriteLockKeepsOtherWritersOutButLetsReadersInAndThisOneReplace) {
    WriteText(At("f"), "old");
    {
        fw::WriteLock lock(At("f"));
        EXPECT_TRUE(HeldAgainstWriters(At("f")));
        HANDLE reader = OpenSharingReads(At("f"));  // it lets others read
        EXPECT_NE(reader, INVALID_HANDLE_VALUE);
        CloseHandle(reader);
        EXPECT_EQ(Load(At("f")), "old");
        EXPECT_EQ(Load(At("f")), "old");  // read from the start again
        Save(At("f"), "new");
    }
    EXPECT_EQ(ReadText(At("f")), "new");
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
}

// Every call the save makes is failed in turn, once and from then on: the
// old file stays whole (or is wholly new once the rename went through), no
// temporary file is left, and the failure is reported.
TEST_F(WindowsFiles, ASaveFailingAtAnyStepLeavesTheOldFileWhole) {
    for (const int error : {ERROR_DISK_FULL, ERROR_ACCESS_DENIED}) {
        for (const auto repeat : {fw::FaultSeam::Repeat::Once, fw::FaultSeam::Repeat::FromThenOn}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << "error " << error << ", call " << n
                                                << (repeat == fw::FaultSeam::Repeat::Once ? " once" : " on"));
                WriteText(At("f"), "the old roster");
                fw::FaultSeam::Reset();
                fw::FaultSeam::FailCall(n, error, repeat);
                const std::string message = MessageOf<fw::Exception>([&] { Save(At("f"), "the new roster, longer"); });
                const bool fired = fw::FaultSeam::Fired();
                const std::vector<std::string> calls = fw::FaultSeam::Calls();
                fw::FaultSeam::Disengage();

                EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
                if (!fired || (calls[n - 1] == "rename" && IsPassingDenial(error, repeat))) {
                    EXPECT_EQ(message, "(no failure)");
                    EXPECT_EQ(ReadText(At("f")), "the new roster, longer");
                    if (!fired) break;
                    continue;  // a rename denied once is tried again
                }
                const auto before = [&](const char* call) {
                    return std::find(calls.begin(), calls.begin() + (n - 1), call) != calls.begin() + (n - 1);
                };
                EXPECT_FALSE(before("rename")) << "nothing can fail after the rename";
                EXPECT_EQ(ReadText(At("f")), "the old roster");
                EXPECT_EQ(message, before("mkostemp") ? "ｽﾄﾘｰﾑへの書き込みｴﾗｰ" : CreateMessage(At("f")));
            }
        }
    }
}

TEST_F(WindowsFiles, AnOpenFileIsSharedWithNobody) {
    WriteText(At("f"), "abc");
    fw::InputFile reading(At("f"), fw::FileLock::Exclusive);
    EXPECT_EQ(OpenSharingReads(At("f")), INVALID_HANDLE_VALUE);
    // Asked for straight after the refused open, since another Windows call could overwrite the
    // thread's last error.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

TEST_F(WindowsFiles, TheReadOnlyAttributeRefusesTheSave) {
    WriteText(At("f"), "keep");
    ASSERT_TRUE(MakeReadOnly(At("f")));
    EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(At("f"), "new"); }), CreateMessage(At("f")));
    EXPECT_EQ(ReadText(At("f")), "keep");
    EXPECT_EQ(Load(At("f")), "keep");  // reading is allowed
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
}

// Windows denies for a moment a file another program holds, renames over,
// deletes, scans or indexes: a rename that meets another program's open of
// the target (Wine: access denied) is tried again, and so is an open denied
// while the file cannot even be examined. A denial of a file that can be
// examined is one of rights, reported at once with its reason, as is the
// read-only attribute.
TEST_F(WindowsFiles, PassingDenialsAreWaitedForAndLastingOnesReportedAtOnce) {
    HANDLE other = INVALID_HANDLE_VALUE;
    const auto denyThisCall = [] { fw::FaultSeam::FailCall(0, ERROR_ACCESS_DENIED, fw::FaultSeam::Repeat::Once); };
    struct Case {
        const char* what;
        std::function<void()> arm;
        const char* reason;  // nullptr: the save goes through
        long opens = 0;      // of a refused save: the open is not tried again
    };
    const Case cases[] = {
        {"a rename meeting another program's open",
         [&] {
             fw::FaultSeam::AtCall("rename", [&] {
                 other = CreateFileW(fs::path(At("f")).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     0, nullptr);
                 fw::FaultSeam::AtCall("rename", [&] { CloseHandle(other); });  // the rename tried again
             });
         },
         nullptr},
        {"an open denied while the file cannot be examined",
         [&] {
             fw::FaultSeam::AtCall("open", [&] {
                 denyThisCall();
                 fw::FaultSeam::AtCall("stat", denyThisCall);
             });
         },
         nullptr},
        {"an open denied of a file that can be examined", [&] { fw::FaultSeam::AtCall("open", denyThisCall); },
         "Access denied", 1},
        {"the read-only attribute", [&] { ASSERT_TRUE(MakeReadOnly(At("f"))); }, "the file is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileAttributesW(fs::path(At("f")).c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteText(At("f"), "old");
        c.arm();
        std::string reason = "(no failure)";
        try {
            Save(At("f"), "new");
        } catch (const fw::Exception& failure) {
            reason = failure.Reason();
        }
        const std::vector<std::string> calls = fw::FaultSeam::Calls();
        fw::FaultSeam::Disengage();
        EXPECT_EQ(reason, c.reason ? c.reason : "(no failure)");
        EXPECT_EQ(ReadText(At("f")), c.reason ? "old" : "new");
        if (c.reason) {
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "open"), c.opens);
        }
    }
    SetFileAttributesW(fs::path(At("f")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file whose path just fits what Windows opens without a long-path
// prefix is written: its temporary file's name is cut to fit too.
TEST_F(WindowsFiles, AFileWhosePathJustFitsIsWritten) {
    const size_t folder = fs::path(At("")).wstring().size();
    ASSERT_LT(folder, 200u);
    const std::string name(MAX_PATH - 1 - folder, 'n');
    WriteText(At(name), "old");
    Save(At(name), "new");
    EXPECT_EQ(ReadText(At(name)), "new");
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{name});
}

TEST_F(WindowsFiles, AReplacementKeepsTheHiddenAttribute) {
    WriteText(At("f"), "old");
    ASSERT_TRUE(SetFileAttributesW(fs::path(At("f")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    Save(At("f"), "new");
    EXPECT_EQ(ReadText(At("f")), "new");
    // The save renames a new file over the old one, and a new file does not take over the old
    // one's attributes by itself. Only the hidden bit is tested, so other attributes may differ.
    EXPECT_TRUE(GetFileAttributesW(fs::path(At("f")).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
}

TEST_F(WindowsFiles, WhatIsNoFileIsRefused) {
    fs::create_directory(dir.Path() / "directory");
    // A directory, a file whose parent is missing, a name ending in a separator, and a device. NUL
    // can be opened like a file, so a plain open succeeding would not be enough to accept it.
    for (const std::string& name : {At("directory"), At("missing\\dir\\file"), At("trailing\\"), std::string("NUL")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(name, "new"); }), CreateMessage(name));
        EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { Load(name); }), OpenMessage(name));
    }
    EXPECT_FALSE(fw::FileExists(At("directory")));
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"directory"});
}

// Every whole-file write goes through one replace: the new file is written,
// flushed and closed, the old one given up, then the new one renamed over it.
TEST_F(WindowsFiles, TheReplaceFlushesBeforeTheRename) {
    for (int round = 0; round < 2; ++round) {  // a new file, then a replacement
        fw::FaultSeam::Reset();
        Save(At("busyo.bin"), "bytes");
        std::vector<std::string> calls = fw::FaultSeam::Calls();
        // Drops whatever was called ahead of the temporary file, which this test leaves open.
        // Without any mkostemp the list becomes empty and the size check below stops the test.
        calls.erase(calls.begin(), std::find(calls.begin(), calls.end(), "mkostemp"));
        const std::vector<std::string> tail = {"mkostemp", "write", "fsync", "close"};
        // Four calls and the rename make at least five. The comparison below reads four entries
        // from calls and relies on this.
        ASSERT_GE(calls.size(), tail.size() + 1);
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), calls.begin())) << testing::PrintToString(calls);
        EXPECT_EQ(calls.back(), "rename");
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "rename"), 1);
    }
    EXPECT_EQ(ReadText(At("busyo.bin")), "bytes");
}

TEST_F(WindowsFiles, AShortWriteIsAFailureAndLeavesTheOldFile) {
    WriteText(At("f"), "old contents");
    // A trial save finds which call number the write has; the same number is then shortened in the
    // real save.
    const int write = FirstCallNumber("write", [&] { Save(At("f"), "clean run"); });
    ASSERT_GT(write, 0);
    // The trial run replaced the contents, so the old ones are put back before the failing save.
    WriteText(At("f"), "old contents");
    fw::FaultSeam::Reset();
    fw::FaultSeam::ShortenWrite(write);
    EXPECT_EQ(MessageOf<fw::WriteError>([&] { Save(At("f"), "new contents"); }), "ｽﾄﾘｰﾑへの書き込みｴﾗｰ");
    EXPECT_TRUE(fw::FaultSeam::Fired());
    EXPECT_EQ(ReadText(At("f")), "old contents");
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"f"});
}

// A new file is written over nothing: a file at the name is refused before
// the write, and the move into place refuses one made meanwhile.
TEST_F(WindowsFiles, ANewFileIsWrittenOverNothing) {
    const auto reasonOf = [](const std::string& path) {
        // The 4 is the length of "ours".
        return FailureReason<fw::FileCreateError>([&] { fw::CreateFileSafely(path, "ours", 4, {}); });
    };
    WriteText(At("taken"), "theirs");
    EXPECT_EQ(reasonOf(At("taken")), "the file already exists");
    EXPECT_EQ(ReadText(At("taken")), "theirs");
    EXPECT_EQ(reasonOf(At("new")), "(no failure)");
    EXPECT_EQ(ReadText(At("new")), "ours");
    WriteText(At("ours.tmp"), "ours");
    // The move is called directly, with "taken" playing the file that appears after the name was
    // checked. It must fail without overwriting that file.
    EXPECT_FALSE(fw::sys::MoveToNewName(fs::path(At("ours.tmp")).wstring(), fs::path(At("taken")).wstring()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(ReadText(At("taken")), "theirs");
    // A refused move leaves its source in place, so it is removed before the directory is listed.
    fs::remove(At("ours.tmp"));
    EXPECT_EQ(EntriesOf(dir.Path()), (std::set<std::string>{"taken", "new"}));
}

// What a writer of ours finds when it arrives at the moment a plain
// replace has given up the file's own lock for its rename.
DWORD WINAPI ArriveAsAWriter(void* path) {
    try {
        fw::WriteLock lock(*static_cast<std::string*>(path));
        *static_cast<std::string*>(path) = "(no failure)";
    } catch (const fw::FileOpenError& failure) {
        *static_cast<std::string*>(path) = failure.Reason();
    }
    return 0;
}

// A replace holds our programs' turn at the file through its rename, so
// that a writer of ours cannot take the file in the moment Windows makes
// the replace give up its lock: it waits, here until its wait runs out.
TEST_F(WindowsFiles, AReplaceKeepsOurProgramsTurnThroughItsRename) {
    WriteText(At("f"), "old");
    std::string arrival = At("f");  // in: the path; out: what the writer met
    fw::FaultSeam::AtCall("rename", [&] {
        // A thread of its own: the turn is a mutex, which its holder's
        // thread would take again.
        HANDLE writer = CreateThread(nullptr, 0, ArriveAsAWriter, &arrival, 0, nullptr);
        ASSERT_NE(writer, nullptr);
        WaitForSingleObject(writer, INFINITE);
        CloseHandle(writer);
    });
    Save(At("f"), "new");
    fw::FaultSeam::Disengage();
    EXPECT_EQ(arrival, fw::FileInUseReason);
    EXPECT_EQ(ReadText(At("f")), "new");
}

// A writer of ours killed between its read and its rename leaves its turn
// abandoned to the writers waiting for it: the next takes it over at once.
TEST_F(WindowsFiles, AnAbandonedTurnIsTakenOver) {
    WriteText(At("f"), "old");
    ChildProcess holder(BesideTestProgram(VOKTA_MARKER_HOLDER), {"--write-lock", At("f")}, At("holder.txt"),
                        At("holder.err"), true);
    for (int waited = 0; ReadText(At("holder.txt")).empty() && waited < 6000; ++waited)
        Sleep(10);  // a bounded wait for the holder to say it holds the lock
    ASSERT_TRUE(ReadText(At("holder.txt")).starts_with("held")) << ReadText(At("holder.txt"));
    // A writer that has come to the turn keeps it in being past the
    // holder's end, as the abandoned turn it then finds.
    wchar_t full[MAX_PATH];
    ASSERT_GT(GetFullPathNameW(fs::path(At("f")).c_str(), MAX_PATH, full, nullptr), 0u);
    fw::FileTurn waiting;
    EXPECT_FALSE(waiting.Take(full, fw::MonotonicMilliseconds()));
    holder.Kill();
    EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(At("f"), "new"); }), "(no failure)");
    EXPECT_EQ(ReadText(At("f")), "new");
}

TEST_F(WindowsFiles, CopyAndRemove) {
    // The length 3 is needed: without it the string would end at the zero byte and hold only "a".
    WriteText(At("source"), std::string("a\0b", 3));
    // Longer than the source, so any old bytes left behind by the copy would show.
    WriteText(At("destination"), "previous, longer");
    fw::CopyFileSafely(At("source"), At("destination"));
    EXPECT_EQ(ReadText(At("destination")), std::string("a\0b", 3));
    EXPECT_THROW(fw::CopyFileSafely(At("missing"), At("destination")), fw::FileOpenError);
    EXPECT_TRUE(fw::RemoveFile(At("destination")));
    // Removing a file that is no longer there returns false and does not throw.
    EXPECT_FALSE(fw::RemoveFile(At("destination")));
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"source"});
}

// CP932 paths reach the wide calls through code page 932 whatever the ANSI
// code page; a path CP932 cannot decode is refused before any call.
TEST(JapanesePath, ReachesTheDiskAsUtf16) {
    TempDir dir;
    // Bytes, not fs::path: that would decode them in the ANSI code page.
    const std::string folder = dir.Path().string() + "\\武将";
    // The same folder named in UTF-16, so the checks through it do not depend on the decoding
    // under test.
    const fs::path wideFolder = dir.Path() / L"武将";
    fs::create_directory(wideFolder);
    // In CP932 the second byte of 表 is 0x5C, the same as a backslash; splitting this path byte by
    // byte would cut the name there.
    const std::string path = folder + "\\表ﾌｧｲﾙ～.bin";
    fw::WriteFileSafely(path, "abc", 3);
    EXPECT_TRUE(fs::is_regular_file(wideFolder / L"表ﾌｧｲﾙ～.bin"));
    EXPECT_TRUE(fw::FileExists(path));
    fw::MemoryStream image;
    image.LoadFromFile(path);
    EXPECT_EQ(std::string(image.Memory(), image.Size()), "abc");
    fw::CopyFileSafely(path, folder + "\\busyo.BAK");
    EXPECT_TRUE(fs::is_regular_file(wideFolder / L"busyo.BAK"));
}

TEST(JapanesePath, APathCp932CannotDecodeIsRefused) {
    TempDir dir;
    fw::FaultSeam::Reset();
    // The first name holds a double-byte code with no character assigned; the second ends in a
    // lead byte whose second byte is absent.
    for (const std::string& name : {dir.Path().string() + "\\\x85\x40.bin", dir.Path().string() + "\\cut\x81"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { fw::WriteFileSafely(name, "x", 1); }),
                  "ﾌｧｲﾙ " + name + " を作成できません");
        fw::MemoryStream image;
        EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { image.LoadFromFile(name); }), "ﾌｧｲﾙ " + name + " は開けません");
        EXPECT_FALSE(fw::FileExists(name));
        EXPECT_FALSE(fw::RemoveFile(name));
    }
    // The log was emptied before the loop, so an empty one means that none of the four operations
    // got as far as a call the seam records.
    EXPECT_TRUE(fw::FaultSeam::Calls().empty());
    // These tests have no fixture whose TearDown would do this.
    fw::FaultSeam::Disengage();
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

}  // namespace
