#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "framework/base/Exception.h"
#include "framework/system/FileCopy.h"
#include "framework/system/FileSystem.h"
#include "framework/system/MemoryStream.h"
#include "framework/system/Registry.h"
#include "framework/system/SystemPath.h"
#include "framework/system/posix/SystemCalls.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
protected:
    // Runs after a fatal assertion too, so a fault that was armed but never reached cannot strike
    // the next test.
    void TearDown() override { fw::FaultSeam::Disengage(); }

    // The name has to be relative: joining an absolute path with "/" would drop dir_ altogether.
    std::string At(const std::string& name) const { return (dir_ / name).string(); }

    static void Put(const std::string& path, const std::string& bytes) { test_support::WriteText(path, bytes); }
    static std::string Get(const std::string& path) { return test_support::ReadText(path); }
    std::set<std::string> Entries() const { return test_support::EntriesOf(dir_); }
    // The call under test. Put and Get go through test_support instead, so a test can set up and
    // inspect files apart from it.
    static void Save(const std::string& path, const std::string& bytes) {
        fw::WriteFileSafely(path, bytes.data(), bytes.size());
    }

    // Declared before dir_, which refers into it: members are initialised in the order of their
    // declaration.
    test_support::TempDir tempDir_;
    const fs::path& dir_ = tempDir_.Path();
};

template <typename Failure>
std::string MessageOf(auto action) {
    return test_support::FailureMessage<Failure>(action);
}

// Another open holding an exclusive flock, as a second program would.
class ForeignLock {
public:
    // flock belongs to the open file, not to the process, so a second open conflicts here just as
    // another program's would. LOCK_NB makes an unexpected holder a failed check instead of a
    // hang.
    explicit ForeignLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the one descriptor of this open gives up its lock.
    ~ForeignLock() { ::close(fd_); }

private:
    int fd_;
};

TEST(SystemPath, ConvertsCp932AndMarksWhatItCannotDecode) {
    // A half-width katakana is one byte in CP932 and three in UTF-8, while the ASCII parts pass
    // unchanged.
    EXPECT_EQ(fw::ToSystemPath("/data/表/ﾌｧｲﾙ.bin"), "/data/\xe8\xa1\xa8/\xef\xbe\x8c\xef\xbd\xa7\xef\xbd\xb2\xef\xbe\x99.bin");
    // 85 40 is a well-formed pair without a character and gives one "?" for its two bytes. The
    // last 81 is a lead byte with nothing after it and gives one more. The literal is split
    // because "b" would otherwise be read as a further digit of \x40.
    EXPECT_EQ(fw::ToSystemPath("a\x85\x40" "b\x81"), "a?b?");
}

TEST_F(FileSystemTest, PathsReachTheDiskAsUtf8) {
    // In CP932 "表" is 95 5C, and 5C alone is the backslash, so the name survives only if the two
    // bytes are taken together.
    Save(At("表.bin"), "abc");
    EXPECT_EQ(Get(At("\xe8\xa1\xa8.bin")), "abc");
    fw::MemoryStream image;
    // The message carries the name in the bytes the caller gave, not in the converted form with
    // its "?".
    EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { image.LoadFromFile(At("\x85\x40.bin")); }),
              "ﾌｧｲﾙ " + At("\x85\x40.bin") + " は開けません");
}

// A rewrite keeps the file's permission bits, and its owner and group where
// we may give them (as root: the tests run so in CI's container).
TEST_F(FileSystemTest, SaveReplacesContentsAndKeepsPermissionBitsAndOwner) {
    struct Case {
        const char* what;
        mode_t mode;
        std::optional<std::pair<uid_t, gid_t>> owner;  // none: our own
    };
    const Case cases[] = {
        {"our own file", 0640, std::nullopt},
        {"another user's file", 0600, std::pair<uid_t, gid_t>{54321, 54322}},
        {"another group's file", 0664, std::pair<uid_t, gid_t>{::geteuid(), 54323}},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case needs no rights and runs for any user.
        if (c.owner && ::geteuid() != 0) {
            // Noted and reported after the loop: GTEST_SKIP returns from the test and would drop
            // the cases still to come.
            skipped = true;  // only root may give a file away
            continue;
        }
        Put(At("f"), "old contents");
        ASSERT_EQ(::chmod(At("f").c_str(), c.mode), 0);
        if (c.owner) {
            ASSERT_EQ(::chown(At("f").c_str(), c.owner->first, c.owner->second), 0);
        }
        Save(At("f"), "new");
        struct stat status {};
        ASSERT_EQ(::stat(At("f").c_str(), &status), 0);
        EXPECT_EQ(Get(At("f")), "new");
        // The mask 07777 takes in the set-user, set-group and sticky bits, so one of those added
        // by the rewrite would show as well.
        EXPECT_EQ(status.st_mode & 07777, c.mode);
        const std::pair<uid_t, gid_t> expected = c.owner.value_or(std::pair<uid_t, gid_t>{::geteuid(), ::getegid()});
        EXPECT_EQ(status.st_uid, expected.first);
        EXPECT_EQ(status.st_gid, expected.second);
        // The new contents are in place and no temporary file is left beside them.
        EXPECT_EQ(Entries(), std::set<std::string>{"f"});
    }
    if (skipped) GTEST_SKIP() << "the files of other users need root";
}

TEST_F(FileSystemTest, NewFileGetsTheUsualModeForTheUmask) {
    // The umask belongs to the whole process, so it is set for this one save and put back before
    // the check. A usual mode of 0666 less 022 gives 0644.
    const mode_t mask = ::umask(022);
    Save(At("new"), "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(At("new")).permissions(), fs::perms(0644));
}

TEST_F(FileSystemTest, SymlinkedTargetKeepsItsLinkAndItsFinalFileIsWritten) {
    fs::create_directory(dir_ / "real");
    Put(At("real/busyo.bin"), "old");
    // A relative target is resolved from the folder holding the link, not from the working
    // directory, so following the chain has to keep track of where each hop stands.
    fs::create_symlink("real/busyo.bin", dir_ / "hop");
    fs::create_symlink(dir_ / "hop", dir_ / "link");  // absolute, then relative
    Save(At("link"), "new");
    // A rename over the given name itself would have put a regular file in the link's place and
    // left the real file old.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop"));
    EXPECT_EQ(Get(At("real/busyo.bin")), "new");
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "busyo.bin");
}

TEST_F(FileSystemTest, RefusedTargetsAreLeftUntouched) {
    Put(At("readonly"), "keep");
    // Root may open a 0444 file for writing, so when the tests run as root the refusal has to come
    // from the permission bits and not from a failed open.
    ASSERT_EQ(::chmod(At("readonly").c_str(), 0444), 0);
    Put(At("locked"), "keep");
    fs::create_directory(dir_ / "directory");
    // Held to the end of the test. The save of this file gives up once its wait has run out.
    ForeignLock lock(At("locked"));
    for (const char* name : {"readonly", "locked", "directory", "missing/dir/file", ""}) {
        // The empty name is passed as it is, because At("") would name the test directory instead.
        const std::string path = *name ? At(name) : "";
        SCOPED_TRACE(path);
        EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(path, "new"); }), "ﾌｧｲﾙ " + path + " を作成できません");
    }
    EXPECT_EQ(Get(At("readonly")), "keep");
    EXPECT_EQ(Get(At("locked")), "keep");
    EXPECT_EQ(Entries(), (std::set<std::string>{"readonly", "locked", "directory"}));
}

// A new file is written over nothing: what is at the name before is refused,
// a dangling link too, and the rename into place refuses a file another
// program made while ours was written.
TEST_F(FileSystemTest, ANewFileIsWrittenOverNothing) {
    // Gives the failure's reason, or "(no failure)" when the file was created.
    const auto reasonOf = [](const std::string& path) {
        return test_support::FailureReason<fw::FileCreateError>([&] { fw::CreateFileSafely(path, "ours", 4, {0644}); });
    };
    Put(At("taken"), "theirs");
    fs::create_symlink("nowhere", dir_ / "dangling");
    EXPECT_EQ(reasonOf(At("taken")), "the file already exists");
    // The link's target does not exist, so a test that follows links would call the name free. The
    // name itself is what counts.
    EXPECT_EQ(reasonOf(At("dangling")), "the file already exists");
    EXPECT_EQ(reasonOf(At("new")), "(no failure)");
    EXPECT_EQ(Get(At("new")), "ours");

    // The rename itself: the other program's file stays, and so does ours.
    Put(At("made meanwhile"), "theirs");
    Put(At("ours.tmp"), "ours");
    // Called directly, since a file appearing between the first look and the rename is hard to
    // time from outside. errno is read straight after, before another call can change it.
    EXPECT_NE(fw::sys::RenameToNewName(At("ours.tmp"), At("made meanwhile")), 0);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Get(At("made meanwhile")), "theirs");
    fs::remove(dir_ / "made meanwhile");
    fs::remove(dir_ / "ours.tmp");
    // The write it ends: refused, with nothing of ours left behind.
    fw::FaultSeam::Reset();
    fw::CreateFileSafely(At("clean run"), "ours", 4, {0644});
    // A copy of the clean run's calls, kept because the seam is reset before the position is used.
    const std::vector<std::string> calls = fw::FaultSeam::Calls();
    const auto rename = std::find(calls.begin(), calls.end(), "rename");
    ASSERT_NE(rename, calls.end());
    fw::FaultSeam::Reset();
    // Calls are counted from 1 and the iterator distance from 0, hence the one added. With Once
    // only the rename fails, so the calls that clean up after it work normally.
    fw::FaultSeam::FailCall(static_cast<int>(rename - calls.begin()) + 1, EEXIST, fw::FaultSeam::Repeat::Once);
    EXPECT_EQ(reasonOf(At("raced")), "the file already exists");
    // A file system without that rename: a hard link does it.
    fw::FaultSeam::Reset();
    // EINVAL is the system's answer when a file system does not know the no-replace flag. It must
    // lead to the hard link and not to a failure.
    fw::FaultSeam::FailCall(static_cast<int>(rename - calls.begin()) + 1, EINVAL, fw::FaultSeam::Repeat::Once);
    EXPECT_EQ(reasonOf(At("linked")), "(no failure)");
    EXPECT_EQ(Get(At("linked")), "ours");
    // "raced" is missing from the list, and so is any temporary file: the refused write removed
    // what it had made.
    EXPECT_EQ(Entries(), (std::set<std::string>{"taken", "dangling", "new", "clean run", "linked"}));
}

// A reader never waits for a lock; a writer, or an exclusive reader, has
// the file alone. A lock held elsewhere is waited for, and once the wait has
// run out the file is in use.
TEST_F(FileSystemTest, ReadersTakeNoLockAndLocksAreWaitedForBoundedly) {
    struct Case {
        const char* what;
        int foreign;     // the other open's lock
        int releaseAfter;  // milliseconds; -1: held throughout
        bool replace;    // a replace, or else a read
        bool shared;     // for a read: a reader's, not an exclusive one
    };
    const Case cases[] = {
        {"a reader beside a reader", LOCK_SH, -1, false, true},
        {"a reader beside a writer", LOCK_EX, -1, false, true},
        {"an exclusive reader waits for a writer", LOCK_EX, 200, false, false},
        {"a replace waits for a reader", LOCK_SH, 200, true, false},
        {"an exclusive reader gives up on a reader", LOCK_SH, -1, false, false},
        {"a replace gives up on a reader", LOCK_SH, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(At("f"), "old");
        const int other = ::open(At("f").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(other, c.foreign | LOCK_NB), 0);
        std::thread release([&] {
            if (c.releaseAfter < 0) return;
            ::usleep(c.releaseAfter * 1000);
            ::close(other);
        });
        const bool succeeds = c.releaseAfter >= 0 || c.shared;
        std::string reason = "(none)";
        try {
            if (c.replace) Save(At("f"), "new");
            else fw::InputFile(At("f"), c.shared ? fw::FileLock::Shared : fw::FileLock::Exclusive);
        } catch (const fw::Exception& failure) {
            reason = failure.Reason();
        }
        EXPECT_EQ(reason, succeeds ? "(none)" : fw::FileInUseReason);
        EXPECT_EQ(Get(At("f")), c.replace && succeeds ? "new" : "old");
        release.join();
        if (c.releaseAfter < 0) ::close(other);
    }
}

TEST_F(FileSystemTest, AWriteLockLetsThisProcessInAndKeepsOthersOut) {
    Put(At("f"), "old");
    // Tries a shared lock without waiting, which only an exclusive lock held by another open can
    // refuse. Closing drops the lock again, so the probe leaves nothing behind.
    const auto lockedElsewhere = [&](const std::string& path) {
        const int other = ::open(path.c_str(), O_RDONLY);
        const bool locked = ::flock(other, LOCK_SH | LOCK_NB) != 0;
        ::close(other);
        return locked;
    };
    {
        fw::WriteLock lock(At("f"));
        EXPECT_TRUE(lockedElsewhere(At("f")));
        fw::MemoryStream image;
        // This opens the file anew, and flock would set that open against our own write lock. The
        // load passes only because the lock is known to belong to this process.
        image.LoadFromFile(At("f"), fw::FileLock::Exclusive);
        Save(At("f"), "new");  // the old file stays held until the lock ends
        EXPECT_EQ(Get(At("f")), "new");
        // The save put a new file at the name, while the lock is still on the old one that the
        // rename displaced. The new file is therefore free even before the lock's scope ends.
        EXPECT_FALSE(lockedElsewhere(At("f")));
    }
}

// A writer that waited while the holder replaced the file locks the file the
// name holds now, not the old one: a write lock, and the replaces of a
// backup copy and of the settings file, each checked while it holds its lock.
TEST_F(FileSystemTest, AWriterThatWaitedLocksTheFileTheNameHoldsNow) {
    const auto lockedElsewhere = [&] {
        const int other = ::open(At("f").c_str(), O_RDONLY);
        const bool locked = ::flock(other, LOCK_SH | LOCK_NB) != 0;
        ::close(other);
        return locked;
    };
    // Written by check, which runs in the middle of a write, and read after the write has
    // returned.
    bool lockedMeanwhile = false;
    const auto check = [&] { lockedMeanwhile = lockedElsewhere(); };
    // Three ways to become the writer. The write lock is probed within its scope, the other two
    // from inside their replace.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"a write lock",
         [&] {
             fw::WriteLock lock(At("f"));
             check();
         }},
        {"a backup copy",
         [&] {
             // The hook runs check when the temporary file is about to be made. By then the writer
             // must have its lock, and the rename that would change the file behind the name is
             // still to come.
             fw::FaultSeam::AtCall("mkostemp", check);
             fw::CopyFileSafely(At("source"), At("f"));
         }},
        {"the settings file",
         [&] {
             fw::FaultSeam::AtCall("mkostemp", check);
             fw::WriteFileSafely(fw::NativePath{At("f")}, "settings", 8, fw::NewFileAccess::OwnerOnly);
         }},
    };
    Put(At("source"), "copied");
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        Put(At("f"), "old");
        // Locks the file that is about to be displaced, so the writer below starts by waiting on
        // the old one.
        const int holder = ::open(At("f").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        // The pause gives the writer time to start waiting. Then the name gets another file by
        // rename, and only after that is the old file's lock dropped, so the writer wakes holding
        // a lock on a file the name has left.
        std::thread replaceAndRelease([&] {
            ::usleep(200 * 1000);
            Put(At("g"), "replaced");
            fs::rename(At("g"), At("f"));
            ::close(holder);
        });
        lockedMeanwhile = false;
        write();
        replaceAndRelease.join();
        // Takes the hook away before the next writer, and before the probe below.
        fw::FaultSeam::Disengage();
        // Had the writer stayed with the old file, the probe would have opened the new one and
        // found it free.
        EXPECT_TRUE(lockedMeanwhile);
        EXPECT_FALSE(lockedElsewhere());
    }
}

TEST_F(FileSystemTest, AFailedReadIsAReadErrorAndKeepsTheImage) {
    Put(At("f"), "abc");
    fw::MemoryStream image;
    image.Write("old", 3);
    fw::FaultSeam::Reset();
    // The image holds "old" at this point. The fifth call is the read, after the file has been
    // opened and locked.
    fw::FaultSeam::FailCall(5, EIO, fw::FaultSeam::Repeat::Once);  // open, fstat, flock, stat, read
    EXPECT_EQ(MessageOf<fw::ReadError>([&] { image.LoadFromFile(At("f")); }), "ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
    // Confirms that the fault struck the read. If the order of calls changes, this fails and shows
    // where to correct the number.
    EXPECT_EQ(fw::FaultSeam::Calls().at(4), "read");
    EXPECT_EQ(std::string(image.Memory(), image.Size()), "old");
}

TEST_F(FileSystemTest, AFileTooLargeForTheImageIsOutOfMemory) {
    Put(At("huge"), "");
    // 2^31 is 2147483648, one more than a signed 32-bit size can hold. The cast matters, as the
    // shift would overflow an int.
    fs::resize_file(dir_ / "huge", uintmax_t{1} << 31);  // sparse: nothing is written
    fw::MemoryStream image;
    EXPECT_EQ(MessageOf<fw::OutOfMemoryError>([&] { image.LoadFromFile(At("huge")); }),
              "ﾒﾓﾘｽﾄﾘｰﾑの拡大中にﾒﾓﾘが足りなくなりました");
}

TEST_F(FileSystemTest, ShortWriteIsAFailure) {
    Put(At("f"), "old contents");
    fw::FaultSeam::Reset();
    Save(At("f"), "clean run");
    const auto& calls = fw::FaultSeam::Calls();
    // The position counted from 1. If no write was recorded, find gives the end and the result is
    // one more than the number of calls, which the next line catches.
    const int write = static_cast<int>(std::find(calls.begin(), calls.end(), "write") - calls.begin()) + 1;
    ASSERT_LE(write, static_cast<int>(calls.size()));

    Put(At("f"), "old contents");
    fw::FaultSeam::Reset();
    // The call reports fewer bytes than asked but no error, so the failure is seen only if the
    // count is compared.
    fw::FaultSeam::ShortenWrite(write);
    EXPECT_EQ(MessageOf<fw::WriteError>([&] { Save(At("f"), "new contents"); }), "ｽﾄﾘｰﾑへの書き込みｴﾗｰ");
    // Without this the test could pass on a fault that never took place.
    EXPECT_TRUE(fw::FaultSeam::Fired());
    EXPECT_EQ(Get(At("f")), "old contents");
    EXPECT_EQ(Entries(), std::set<std::string>{"f"});
}

// A backup copy takes its source's permission bits, whatever the
// destination had, kept writable by its owner so that the next copy can
// replace it; a restore (or an export) keeps a replaced file's own bits and
// gives the source's to a new file only.
TEST_F(FileSystemTest, CopiesTakeTheirSourcesPermissions) {
    constexpr auto kBackup = fw::CopiedPermissions::ForEveryFile;
    constexpr auto kRestore = fw::CopiedPermissions::ForNewFile;
    // One copy: the bits of the source, those of the file in its way if there is one, and the bits
    // the result must have.
    struct Case {
        mode_t source;
        std::optional<mode_t> destination;  // none: a new file
        fw::CopiedPermissions use;
        mode_t expected;
    };
    // A backup of a 0444 source gets the owner's write bit added, and 0444 with 0200 is 0644. A
    // restore from 0400 over a 0640 file stays at 0640, because the replaced file decides.
    const Case cases[] = {
        {0600, 0644, kBackup, 0600},          {0600, std::nullopt, kBackup, 0600}, {0640, 0666, kBackup, 0640},
        {0444, 0644, kBackup, 0644},          {0755, 0600, kBackup, 0755},         {0644, 0600, kRestore, 0600},
        {0600, std::nullopt, kRestore, 0600}, {0400, 0640, kRestore, 0640},
    };
    // With no mask the resulting bits come from the copy alone and not from the user's settings.
    const mode_t mask = ::umask(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.source << " over " << c.destination.value_or(0)
                                        << (c.use == kRestore ? " as a restore" : " as a backup"));
        // Clears the previous round's result, so that a case without a destination really makes a
        // new file. In the first round there is nothing to remove, which is no error.
        fs::remove(At("copy"));
        Put(At("source"), "bytes");
        ASSERT_EQ(::chmod(At("source").c_str(), c.source), 0);
        if (c.destination) {
            Put(At("copy"), "old");
            ASSERT_EQ(::chmod(At("copy").c_str(), *c.destination), 0);
        }
        fw::CopyFileSafely(At("source"), At("copy"), c.use);
        EXPECT_EQ(test_support::ModeOf(At("copy")), c.expected);
        EXPECT_EQ(Get(At("copy")), "bytes");
    }
    ::umask(mask);
}

// A replace killed before its rename leaves its temporary file; the next
// replace of that file removes exactly such files of its own.
TEST_F(FileSystemTest, TheNextReplaceRemovesStaleTemporaryFiles) {
    // A file lying beside the target before the save, and whether the save may remove it.
    struct Entry {
        const char* name;
        bool removed;
        bool foreign = false;  // owned by another user
    };
    // To be removed, a name must be the target's own, then ".vokta-tmp.", then exactly six letters
    // or digits. Five, seven or a "-" among them keep the file, as does another target's name,
    // even one that merely ends in this one. The last entry fits the form but belongs to another
    // user.
    const Entry entries[] = {
        {"busyo.bin.vokta-tmp.Ab12Cd", true},
        {"busyo.bin.vokta-tmp.zzzzzz", true},
        {"busyo.bin.vokta-tmp.Ab12C", false},
        {"busyo.bin.vokta-tmp.Ab12Cde", false},
        {"busyo.bin.vokta-tmp.Ab-2Cd", false},
        {"other.bin.vokta-tmp.Ab12Cd", false},
        {"xbusyo.bin.vokta-tmp.Ab12Cd", false},
        {"busyo.bin.vokta-tmp.Qq11Qq", false, true},
    };
    Put(At("busyo.bin"), "old");
    std::set<std::string> kept = {"busyo.bin"};
    for (const Entry& entry : entries) {
        Put(At(entry.name), "left over");
        if (entry.foreign) {
            ASSERT_EQ(::chown(At(entry.name).c_str(), 54321, 54321), 0);
        }
        // What should survive is gathered here and compared as a whole, so a file wrongly removed
        // and one wrongly left both show.
        if (!entry.removed) kept.insert(entry.name);
    }
    Save(At("busyo.bin"), "new");
    EXPECT_EQ(Entries(), kept);
    EXPECT_EQ(Get(At("busyo.bin")), "new");
}

// A file whose own name fits the system's 255 bytes is written whatever its
// length: its temporary file keeps as much of the name as fits, and a
// stale one of that form is removed by the next replace. A name of
// three-byte characters is cut between characters.
TEST_F(FileSystemTest, AFileWithTheLongestNameIsWrittenAndItsStaleTemporariesRemoved) {
    struct Case {
        std::string name;    // CP932, as the program names it
        std::string onDisk;  // UTF-8
    };
    std::vector<Case> cases;
    for (const size_t length : {238, 239, 255}) cases.push_back({std::string(length, 'n'), std::string(length, 'n')});
    Case kana{"n", "n"};
    for (int i = 0; i < 84; ++i) {
        kana.name += "あ";
        kana.onDisk += reinterpret_cast<const char*>(u8"あ");
    }
    cases.push_back(kana);  // 253 bytes on disk
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onDisk.size() << " bytes");
        std::string temporary;
        fw::FaultSeam::AtCall("write", [&] {  // the temporary file is there under its name
            for (const std::string& entry : Entries())
                if (entry != c.onDisk) temporary = entry;
        });
        Put(At(c.onDisk), "old");
        Save(At(c.name), "new");
        fw::FaultSeam::Disengage();
        EXPECT_EQ(Get(At(c.onDisk)), "new");
        EXPECT_EQ(Entries(), std::set<std::string>{c.onDisk});
        ASSERT_FALSE(temporary.empty());
        EXPECT_LE(temporary.size(), 255u);
        const size_t kept = temporary.find('~');
        if (c.name == kana.name) {
            ASSERT_NE(kept, std::string::npos) << temporary;
            EXPECT_EQ((kept - 1) % 3, 0u) << temporary;
        }
        Put(At(temporary), "left over");  // as a killed replace leaves it
        Save(At(c.name), "newer");
        EXPECT_EQ(Entries(), std::set<std::string>{c.onDisk});
        fs::remove(At(c.onDisk));
    }
}

// Each failure says why, in the system's words.
TEST_F(FileSystemTest, FailuresCarryTheSystemsReason) {
    // One system call that fails, the reason expected from it, and which contents the file must
    // then have.
    struct Case {
        const char* call;
        int error;
        const char* reason;
        bool written;  // the new contents in place: not flushed only
    };
    const Case cases[] = {
        {"write", ENOSPC, "No space left on device", false},
        {"write", EDQUOT, "Disk quota exceeded", false},
        {"write", EFBIG, "File too large", false},
        {"mkostemp", EROFS, "Read-only file system", false},
        {"rename", EIO, "Input/output error", false},
        {"fsync", EIO, "Input/output error", false},  // the temporary file's
        {"last fsync", EIO, "Input/output error", true},  // the folder's, after the rename
    };
    Put(At("f"), "old");
    fw::FaultSeam::Reset();
    Save(At("f"), "clean run");
    const std::vector<std::string> calls = fw::FaultSeam::Calls();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << " " << c.reason);
        // Skips the five characters of "last ", leaving the name as the seam records it.
        const std::string call = std::string(c.call).starts_with("last ") ? c.call + 5 : c.call;
        // fsync is called for the temporary file and again for the folder, so the search for the
        // last one runs backwards. A reverse iterator's base points one past its element, hence
        // the step back: for a match at index 6 the base is 7, and 7 - 1 is 6.
        const auto at = std::string(c.call).starts_with("last ") ? std::find(calls.rbegin(), calls.rend(), call).base() - 1
                                                                  : std::find(calls.begin(), calls.end(), call);
        ASSERT_NE(at, calls.end());
        Put(At("f"), "old");
        fw::FaultSeam::Reset();
        // Failing just once lets the clean-up that follows run undisturbed, so the entries checked
        // below show whether it was done.
        fw::FaultSeam::FailCall(static_cast<int>(at - calls.begin()) + 1, c.error, fw::FaultSeam::Repeat::Once);
        std::string reason;
        std::string message;
        try {
            // NotDurableError is caught on its own because there the new contents are already in
            // place. Only that branch fills message, so for the other failures it has to stay
            // empty.
            Save(At("f"), "new");
        } catch (const fw::NotDurableError& failure) {
            message = failure.Message();
            reason = failure.Reason();
        } catch (const fw::Exception& failure) {
            reason = failure.Reason();
        }
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(Get(At("f")), c.written ? "new" : "old");
        EXPECT_EQ(message, c.written ? "ﾌｧｲﾙ " + At("f") + " は書き込みましたが、まだﾃﾞｨｽｸに確実に保存されていません" : "");
        EXPECT_EQ(Entries(), std::set<std::string>{"f"});
    }
}

TEST_F(FileSystemTest, FileExistsForFilesAndLinksToThemOnly) {
    // An empty file counts as existing.
    Put(At("f"), "");
    fs::create_symlink(dir_ / "f", dir_ / "link");
    fs::create_symlink(dir_ / "gone", dir_ / "dangling");
    EXPECT_TRUE(fw::FileExists(At("f")));
    EXPECT_TRUE(fw::FileExists(At("link")));
    EXPECT_FALSE(fw::FileExists(At("dangling")));
    EXPECT_FALSE(fw::FileExists(dir_.string()));
    EXPECT_FALSE(fw::FileExists(""));
}

TEST_F(FileSystemTest, CopyAndRemove) {
    // The length is given because the text holds a zero byte, where a plain string literal would
    // end.
    Put(At("source"), std::string("a\0b", 3));
    // Longer than the source, so remains of the old contents would show after the copy.
    Put(At("destination"), "previous, longer");
    fw::CopyFileSafely(At("source"), At("destination"));
    EXPECT_EQ(Get(At("destination")), std::string("a\0b", 3));
    // The missing source must be noticed before the destination is touched, which the next line
    // confirms.
    EXPECT_THROW(fw::CopyFileSafely(At("missing"), At("destination")), fw::FileOpenError);
    EXPECT_EQ(Get(At("destination")), std::string("a\0b", 3));
    EXPECT_TRUE(fw::RemoveFile(At("destination")));
    // Removing what is no longer there is reported by the result and not thrown.
    EXPECT_FALSE(fw::RemoveFile(At("destination")));
    EXPECT_EQ(Entries(), std::set<std::string>{"source"});
}

}  // namespace

namespace {

// Whether steps occur in calls in this order (other calls may come between).
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& steps) {
    // Moves only forwards, which is what makes the test one of order and not just of presence.
    auto at = calls.begin();
    for (const std::string& step : steps) {
        at = std::find(at, calls.end(), step);
        if (at == calls.end()) return false;
        // Steps past the call just matched, so a step listed twice, as "fsync" is below, needs two
        // separate calls.
        ++at;
    }
    return true;
}

// Every whole-file write goes through one replace: the new file is written,
// flushed and closed before it is renamed over the old one, and the
// directory is flushed after the rename.
TEST(ReplaceOrder, TheRosterAndTheSettingsFileAreFlushedBeforeAndAfterTheRename) {
    test_support::TempDir dir;
    test_support::EnvironmentOverride environment;
    // Both variables point into the temporary directory before a Registry is made, which keeps the
    // settings written here out of the user's own.
    environment.Set("HOME", dir / "home");
    environment.Set("XDG_CONFIG_HOME", dir / "config");
    // The first fsync and close belong to the temporary file. The open, fsync and close after the
    // rename belong to the folder, whose flush makes the new name itself durable.
    const std::vector<std::string> steps = {"mkostemp", "write", "fsync", "close", "rename", "open", "fsync", "close"};
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"roster", [&] { fw::WriteFileSafely(dir / "busyo.bin", "bytes", 5); }},
        {"settings", [] {
             fw::Registry registry;
             ASSERT_TRUE(registry.OpenKey("SOFTWARE\\QOV\\VOKTA_E\\UNIT1", true));
             // Opening the key with creation allowed may itself write, so recording starts again
             // and covers just the one value.
             fw::FaultSeam::Reset();
             registry.WriteInteger("Top", 1);
         }},
    };
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        for (int round = 0; round < 2; ++round) {  // a new file, then a replacement
            fw::FaultSeam::Reset();
            write();
            std::vector<std::string> calls = fw::FaultSeam::Calls();
            // Drops what comes before the replace proper, so that an earlier open or close cannot
            // stand in for a step. Without any mkostemp the whole list goes and InOrder fails.
            calls.erase(calls.begin(), std::find(calls.begin(), calls.end(), "mkostemp"));
            EXPECT_TRUE(InOrder(calls, steps)) << testing::PrintToString(calls);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "rename"), 1);
        }
    }
    // This test has no fixture to do it.
    fw::FaultSeam::Disengage();
}

}  // namespace
