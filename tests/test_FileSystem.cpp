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
#include <set>
#include <string>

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
    void TearDown() override { fw::FaultSeam::Disengage(); }

    std::string At(const std::string& name) const { return (dir_ / name).string(); }

    static void Put(const std::string& path, const std::string& bytes) { test_support::WriteText(path, bytes); }
    static std::string Get(const std::string& path) { return test_support::ReadText(path); }
    std::set<std::string> Entries() const { return test_support::EntriesOf(dir_); }
    static void Save(const std::string& path, const std::string& bytes) {
        fw::WriteFileSafely(path, bytes.data(), bytes.size());
    }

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
    explicit ForeignLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~ForeignLock() { ::close(fd_); }

private:
    int fd_;
};

TEST(SystemPath, ConvertsCp932AndMarksWhatItCannotDecode) {
    EXPECT_EQ(fw::ToSystemPath("/data/表/ﾌｧｲﾙ.bin"), "/data/\xe8\xa1\xa8/\xef\xbe\x8c\xef\xbd\xa7\xef\xbd\xb2\xef\xbe\x99.bin");
    EXPECT_EQ(fw::ToSystemPath("a\x85\x40" "b\x81"), "a?b?");
}

TEST_F(FileSystemTest, PathsReachTheDiskAsUtf8) {
    Save(At("表.bin"), "abc");
    EXPECT_EQ(Get(At("\xe8\xa1\xa8.bin")), "abc");
    fw::MemoryStream image;
    EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { image.LoadFromFile(At("\x85\x40.bin")); }),
              "ﾌｧｲﾙ " + At("\x85\x40.bin") + " は開けません");
}

TEST_F(FileSystemTest, SaveReplacesContentsAndKeepsPermissionBits) {
    Put(At("f"), "old contents");
    ASSERT_EQ(::chmod(At("f").c_str(), 0640), 0);
    Save(At("f"), "new");
    EXPECT_EQ(Get(At("f")), "new");
    EXPECT_EQ(fs::status(At("f")).permissions(), fs::perms(0640));
    EXPECT_EQ(Entries(), std::set<std::string>{"f"});
}

TEST_F(FileSystemTest, NewFileGetsTheUsualModeForTheUmask) {
    const mode_t mask = ::umask(022);
    Save(At("new"), "x");
    ::umask(mask);
    EXPECT_EQ(fs::status(At("new")).permissions(), fs::perms(0644));
}

TEST_F(FileSystemTest, SymlinkedTargetKeepsItsLinkAndItsFinalFileIsWritten) {
    fs::create_directory(dir_ / "real");
    Put(At("real/busyo.bin"), "old");
    fs::create_symlink("real/busyo.bin", dir_ / "hop");
    fs::create_symlink(dir_ / "hop", dir_ / "link");  // absolute, then relative
    Save(At("link"), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop"));
    EXPECT_EQ(Get(At("real/busyo.bin")), "new");
    EXPECT_EQ(fs::directory_iterator(dir_ / "real")->path().filename(), "busyo.bin");
}

TEST_F(FileSystemTest, RefusedTargetsAreLeftUntouched) {
    Put(At("readonly"), "keep");
    ASSERT_EQ(::chmod(At("readonly").c_str(), 0444), 0);
    Put(At("locked"), "keep");
    fs::create_directory(dir_ / "directory");
    ForeignLock lock(At("locked"));
    for (const char* name : {"readonly", "locked", "directory", "missing/dir/file", ""}) {
        const std::string path = *name ? At(name) : "";
        SCOPED_TRACE(path);
        EXPECT_EQ(MessageOf<fw::FileCreateError>([&] { Save(path, "new"); }), "ﾌｧｲﾙ " + path + " を作成できません");
    }
    EXPECT_EQ(Get(At("readonly")), "keep");
    EXPECT_EQ(Get(At("locked")), "keep");
    EXPECT_EQ(Entries(), (std::set<std::string>{"readonly", "locked", "directory"}));
}

TEST_F(FileSystemTest, ReadingSharesTheFileWithNobody) {
    Put(At("f"), "abc");
    fw::MemoryStream image;
    {
        ForeignLock lock(At("f"));
        EXPECT_EQ(MessageOf<fw::FileOpenError>([&] { image.LoadFromFile(At("f")); }),
                  "ﾌｧｲﾙ " + At("f") + " は開けません");
    }
    {
        fw::InputFile reader(At("f"), fw::FileLock::Exclusive);
        EXPECT_THROW(fw::InputFile(At("f"), fw::FileLock::Shared), fw::FileOpenError);
    }
    image.LoadFromFile(At("f"));
    EXPECT_EQ(std::string(image.Memory(), image.Size()), "abc");
}

TEST_F(FileSystemTest, AFailedReadIsAReadErrorAndKeepsTheImage) {
    Put(At("f"), "abc");
    fw::MemoryStream image;
    image.Write("old", 3);
    fw::FaultSeam::Reset();
    fw::FaultSeam::FailCall(5, EIO, fw::FaultSeam::Repeat::Once);  // open, fstat, flock, stat, read
    EXPECT_EQ(MessageOf<fw::ReadError>([&] { image.LoadFromFile(At("f")); }), "ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
    EXPECT_EQ(fw::FaultSeam::Calls().at(4), "read");
    EXPECT_EQ(std::string(image.Memory(), image.Size()), "old");
}

TEST_F(FileSystemTest, AFileTooLargeForTheImageIsOutOfMemory) {
    Put(At("huge"), "");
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
    const int write = static_cast<int>(std::find(calls.begin(), calls.end(), "write") - calls.begin()) + 1;
    ASSERT_LE(write, static_cast<int>(calls.size()));

    Put(At("f"), "old contents");
    fw::FaultSeam::Reset();
    fw::FaultSeam::ShortenWrite(write);
    EXPECT_EQ(MessageOf<fw::WriteError>([&] { Save(At("f"), "new contents"); }), "ｽﾄﾘｰﾑへの書き込みｴﾗｰ");
    EXPECT_TRUE(fw::FaultSeam::Fired());
    EXPECT_EQ(Get(At("f")), "old contents");
    EXPECT_EQ(Entries(), std::set<std::string>{"f"});
}

TEST_F(FileSystemTest, FileExistsForFilesAndLinksToThemOnly) {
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
    Put(At("source"), std::string("a\0b", 3));
    Put(At("destination"), "previous, longer");
    fw::CopyFileSafely(At("source"), At("destination"));
    EXPECT_EQ(Get(At("destination")), std::string("a\0b", 3));
    EXPECT_THROW(fw::CopyFileSafely(At("missing"), At("destination")), fw::FileOpenError);
    EXPECT_EQ(Get(At("destination")), std::string("a\0b", 3));
    EXPECT_TRUE(fw::RemoveFile(At("destination")));
    EXPECT_FALSE(fw::RemoveFile(At("destination")));
    EXPECT_EQ(Entries(), std::set<std::string>{"source"});
}

}  // namespace

namespace {

// Whether steps occur in calls in this order (other calls may come between).
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& steps) {
    auto at = calls.begin();
    for (const std::string& step : steps) {
        at = std::find(at, calls.end(), step);
        if (at == calls.end()) return false;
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
    environment.Set("HOME", dir / "home");
    environment.Set("XDG_CONFIG_HOME", dir / "config");
    const std::vector<std::string> steps = {"mkostemp", "write", "fsync", "close", "rename", "open", "fsync", "close"};
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"roster", [&] { fw::WriteFileSafely(dir / "busyo.bin", "bytes", 5); }},
        {"settings", [] {
             fw::Registry registry;
             ASSERT_TRUE(registry.OpenKey("SOFTWARE\\QOV\\VOKTA_E\\UNIT1", true));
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
            calls.erase(calls.begin(), std::find(calls.begin(), calls.end(), "mkostemp"));
            EXPECT_TRUE(InOrder(calls, steps)) << testing::PrintToString(calls);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "rename"), 1);
        }
    }
    fw::FaultSeam::Disengage();
}

}  // namespace
