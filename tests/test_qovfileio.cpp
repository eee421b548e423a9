#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "components/qovfileio.h"
#include "framework/system/posix/SystemCalls.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Expected texts, compared byte for byte. Those with %s get the file name through fw::FormatText;
// the write error names no file and is compared as it stands.
const std::string kOpenMessage = "ﾌｧｲﾙ %s は開けません";
const std::string kCreateMessage = "ﾌｧｲﾙ %s を作成できません";
const std::string kWriteMessage = "ｽﾄﾘｰﾑへの書き込みｴﾗｰ";
const std::string kNotDurableMessage = "ﾌｧｲﾙ %s は書き込みましたが、まだﾃﾞｨｽｸに確実に保存されていません";

class QovFileDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and pattern
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "vokta-dump-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "busyo.bin").string();
    }
    void TearDown() override {
        // A test that stopped early at an ASSERT can leave a fault armed; without this it would
        // carry over into the next test.
        fw::FaultSeam::Disengage();
        fs::remove_all(dir_);
    }

    void Put(const std::string& bytes) const { test_support::WriteText(path_, bytes); }
    std::string Get() const { return test_support::ReadText(path_); }
    std::set<std::string> Entries() const { return test_support::EntriesOf(dir_); }
    // The image's bytes, read back through the component.
    std::string Image() {
        std::string bytes;
        // Offset is added to every read position, so it has to be 0 to start at the first byte.
        // The caller's Offset is not put back: code after Image() runs with 0.
        dump_.Offset = 0;
        for (int i = 0; i < dump_.GetSize(); ++i) bytes += static_cast<char>(dump_.ReadByte(i));
        return bytes;
    }
    // Loads bytes through a file, as the editor does.
    void Load(const std::string& bytes) {
        // This overwrites the file on disk as well as the image. A failed ASSERT below leaves only
        // this helper; the calling test goes on.
        Put(bytes);
        dump_.FileName = path_;
        ASSERT_TRUE(dump_.LoadFile()) << dump_.ErrMsg;
    }

    fs::path dir_;
    std::string path_;
    TQovFileDump dump_{nullptr};
};

TEST_F(QovFileDumpTest, StartsEmpty) {
    EXPECT_EQ(dump_.GetSize(), 0);
    EXPECT_EQ(dump_.FileName, "");
    EXPECT_EQ(dump_.Offset, 0);
    EXPECT_EQ(dump_.ErrMsg, "");
    EXPECT_EQ(dump_.MinimumSize, 0);
}

TEST_F(QovFileDumpTest, LoadThenSaveRewritesTheFileByteForByte) {
    std::string bytes;
    // 7 shares no factor with 256, so the first 256 steps give every byte value once (37 * 7 = 259
    // gives 3), zero, CR and LF among them.
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7 % 256);
    Load(bytes);
    EXPECT_EQ(dump_.GetSize(), 3000);
    // With other bytes on disk, a save that wrote nothing would be noticed.
    Put("something else entirely");
    ASSERT_TRUE(dump_.SaveFile()) << dump_.ErrMsg;
    EXPECT_EQ(Get(), bytes);
    // The save goes through a temporary file in this folder; it must be gone afterwards.
    EXPECT_EQ(Entries(), std::set<std::string>{"busyo.bin"});
}

TEST_F(QovFileDumpTest, EmptyImageSavesAnEmptyFile) {
    // The file starts with bytes in it, so the save has to replace them with nothing rather than
    // skip an image of size 0.
    Put("old");
    dump_.FileName = path_;
    ASSERT_TRUE(dump_.SaveFile());
    EXPECT_EQ(Get(), "");
}

// Each failed load leaves the previous image exactly as it was.
TEST_F(QovFileDumpTest, FailedLoadsKeepThePreviousImageAndSayWhy) {
    struct Case {
        const char* what;
        std::function<std::string()> arrange;  // returns the file name to load
        std::function<std::string(const std::string&)> message;
        const char* reason;
    };
    const auto openMessage = [](const std::string& name) { return fw::FormatText(kOpenMessage, name); };
    const Case cases[] = {
        {"empty name", [] { return std::string(); }, openMessage, "No such file or directory"},
        {"missing file", [this] { return (dir_ / "missing.bin").string(); }, openMessage, "No such file or directory"},
        {"directory", [this] { return dir_.string(); }, openMessage, "Is a directory"},
        {"too large for 32 bits",
         [this] {
             const fs::path huge = dir_ / "huge.bin";
             std::ofstream{huge};
             fs::resize_file(huge, uintmax_t{1} << 32);  // sparse
             return huge.string();
         },
         [](const std::string&) { return std::string("ﾒﾓﾘｽﾄﾘｰﾑの拡大中にﾒﾓﾘが足りなくなりました"); }, ""},
        {"read fault",
         [this] {
             fw::FaultSeam::Reset();
             fw::FaultSeam::FailCall(3, EIO, fw::FaultSeam::Repeat::Once);  // open, fstat, read
             return path_;
         },
         [](const std::string&) { return std::string("ｽﾄﾘｰﾑからの読み込みｴﾗｰ"); }, "Input/output error"},
        {"shorter than the minimum",
         [this] {
             dump_.MinimumSize = 26944;
             return path_;
         },
         [](const std::string& name) {
             return "ﾌｧｲﾙ " + name + " は短すぎます（6 バイト。26944 バイト以上が必要です）";
         },
         ""},
        {"longer than the maximum, never read",
         [this] {
             dump_.MaximumSize = 1 << 20;
             const fs::path huge = dir_ / "huge.bin";
             fs::resize_file(huge, (uintmax_t{1} << 31) - 1);  // sparse
             fw::FaultSeam::Reset();
             fw::FaultSeam::FailCall(5, EIO, fw::FaultSeam::Repeat::FromThenOn);  // a read would fail
             return huge.string();
         },
         [](const std::string& name) {
             return "ﾌｧｲﾙ " + name + " は大きすぎます（2147483647 バイト。1048576 バイトまでです）";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("before");
        const std::string name = c.arrange();
        dump_.FileName = name;
        EXPECT_FALSE(dump_.LoadFile());
        fw::FaultSeam::Disengage();
        EXPECT_EQ(dump_.ErrMsg, c.message(name));
        EXPECT_EQ(dump_.ErrReason, c.reason);
        EXPECT_EQ(Image(), "before");
        dump_.MinimumSize = 0;
        dump_.MaximumSize = 0;
    }
}

// A reader never waits for a writer's lock: a replace renames a whole file
// over the name. A save waits, and then says the file is in use.
TEST_F(QovFileDumpTest, AFileAnotherProgramHoldsIsLoadedButNotSaved) {
    Load("image");
    Put("on disk");
    const int other = ::open(path_.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_TRUE(dump_.LoadFile()) << dump_.ErrMsg;
    EXPECT_EQ(Image(), "on disk");
    dump_.WriteByte('O', 0);
    EXPECT_FALSE(dump_.SaveFile());
    EXPECT_EQ(dump_.ErrMsg, fw::FormatText(kCreateMessage, path_));
    EXPECT_EQ(dump_.ErrReason, fw::FileInUseReason);
    dump_.KeepLocked = true;
    EXPECT_FALSE(dump_.LoadFile()) << "a load for a write waits for the writer";
    EXPECT_EQ(dump_.ErrMsg, fw::FormatText(kOpenMessage, path_));
    EXPECT_EQ(dump_.ErrReason, fw::FileInUseReason);
    ::close(other);
    EXPECT_EQ(Get(), "on disk");
}

// The file on disk against the one last loaded or saved: any change of
// size, modification time or bytes counts; a file gone, or another name,
// has nothing to lose. A file there stays locked from the comparison on.
TEST_F(QovFileDumpTest, LockAndCompareTellsAFileOnDiskFromTheOneLastLoadedOrSaved) {
    const auto lockedElsewhere = [this] {
        // Asks for a shared lock through a descriptor of its own, without waiting. Refusal means
        // an exclusive lock is held elsewhere; closing the descriptor gives up the lock if it was
        // granted.
        const int other = ::open(dump_.FileName.c_str(), O_RDONLY);
        const bool locked = ::flock(other, LOCK_SH | LOCK_NB) != 0;
        ::close(other);
        return locked;
    };
    // Runs the change, then puts both time stamps back to the nanosecond, so that only size or
    // bytes can give the change away. "image 1" and "image 2" are both 7 bytes long, which leaves
    // the bytes alone to tell them apart.
    const auto keepTime = [this](const std::function<void()>& change) {
        struct stat before {};
        ASSERT_EQ(::stat(path_.c_str(), &before), 0);
        change();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
    };
    using State = TQovFileDump::FileState;
    struct Case {
        const char* what;
        std::function<void()> change;
        State state;
    };
    const Case cases[] = {
        {"untouched", [] {}, State::AsLoaded},
        {"same size, other bytes, same time", [&] { keepTime([this] { Put("image 2"); }); }, State::Changed},
        {"same bytes, later time",
         [this] {
             // UTIME_OMIT leaves the access time as it is; the modification time goes to a second
             // far in the future, so it surely differs from the loaded one.
             const timespec later[2] = {{0, UTIME_OMIT}, {4000000000, 0}};
             ::utimensat(AT_FDCWD, path_.c_str(), later, 0);
         },
         State::Changed},
        {"longer, same time", [&] { keepTime([this] { Put("image 1 and more"); }); }, State::Changed},
        {"gone", [this] { fs::remove(path_); }, State::AsLoaded},
        {"another name", [this] { dump_.FileName = (dir_ / "other.bin").string(); Put("other"); }, State::AsLoaded},
        {"unreadable", [] { fw::FaultSeam::FailCall(1, EACCES, fw::FaultSeam::Repeat::FromThenOn); },
         State::Unreadable},
    };
    // A save has to renew the remembered state just as a load does, so every case runs after each
    // of them.
    for (const bool saved : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (saved ? " after a save" : " after a load"));
            Load("image 1");
            if (saved) {
                ASSERT_TRUE(dump_.SaveFile());
            }
            c.change();
            EXPECT_EQ(dump_.LockAndCompare(), c.state);
            fw::FaultSeam::Disengage();
            // Only the unreadable case reports anything; the others must leave the message empty,
            // as the end of the previous round left it.
            EXPECT_EQ(dump_.ErrMsg, c.state == State::Unreadable ? fw::FormatText(kCreateMessage, path_) : "");
            // After "gone" there is no file to open, so the lock cannot be probed.
            if (fs::exists(dump_.FileName)) {
                // The lock is expected only on the file that was loaded or saved: a file under
                // another name and one that could not be read stay free.
                EXPECT_EQ(lockedElsewhere(), c.state != State::Unreadable && dump_.FileName == path_);
                dump_.Unlock();
                EXPECT_FALSE(lockedElsewhere());
            }
            // A later success does not clear ErrMsg, so it is emptied by hand before the next
            // case.
            dump_.ErrMsg = "";
            dump_.FileName = path_;
        }
    }
}

TEST_F(QovFileDumpTest, KeepLockedHoldsTheFileFromTheLoadToTheSave) {
    const auto lockedElsewhere = [this] {
        const int other = ::open(path_.c_str(), O_RDONLY);
        const bool locked = ::flock(other, LOCK_SH | LOCK_NB) != 0;
        ::close(other);
        return locked;
    };
    // Has to be set before the load, since that is where the lock is either kept or let go.
    dump_.KeepLocked = true;
    Load("image");
    EXPECT_TRUE(lockedElsewhere());
    // Changes the first letter, so the saved file can be told from the loaded one.
    dump_.WriteByte('I', 0);
    ASSERT_TRUE(dump_.SaveFile()) << dump_.ErrMsg;
    EXPECT_EQ(Get(), "Image");
    // The save ends the hold even though KeepLocked is still true.
    EXPECT_FALSE(lockedElsewhere());
    dump_.KeepLocked = false;
    Load("image");
    EXPECT_FALSE(lockedElsewhere());
}

TEST_F(QovFileDumpTest, AFailureMessageOutlivesLaterSuccesses) {
    dump_.FileName = (dir_ / "missing.bin").string();
    ASSERT_FALSE(dump_.LoadFile());
    // Neither loading nor saving clears an earlier message, so a caller has to use the result of
    // the call, not an empty ErrMsg, to tell success.
    const std::string failure = dump_.ErrMsg;
    Load("abc");
    dump_.WriteByte(1, 0);
    EXPECT_TRUE(dump_.SaveFile());
    EXPECT_EQ(dump_.ErrMsg, failure);
}

TEST_F(QovFileDumpTest, ValuesAreStoredLowBytesFirstAtOffsetPlusPosition) {
    Load(std::string(100, '\0'));
    // Only the low byte is stored: 300 - 256 = 44, and -1 becomes 255. The byte 200 read as a
    // signed char is 200 - 256 = -56.
    dump_.WriteByte(300, 0);
    dump_.WriteByte(-1, 1);
    dump_.WriteByte(200, 2);
    EXPECT_EQ(dump_.ReadByte(0), 44);
    EXPECT_EQ(dump_.ReadByte(1), 255);
    EXPECT_EQ(dump_.ReadByte(2), 200);
    EXPECT_EQ(dump_.ReadChar(2), -56);

    dump_.WriteShort(-2, 4);
    EXPECT_EQ(dump_.ReadShort(4), -2);
    EXPECT_EQ(dump_.ReadWord(4), 0xFFFE);
    dump_.WriteWord(0x12345678, 4);  // only the low two bytes
    EXPECT_EQ(dump_.ReadByte(4), 0x78);
    EXPECT_EQ(dump_.ReadByte(5), 0x56);
    // The high half, 0x1234, must not spill into the bytes after the word.
    EXPECT_EQ(dump_.ReadByte(6), 0);

    dump_.WriteInt(0x01020304, 8);
    EXPECT_EQ(Image().substr(8, 4), "\x04\x03\x02\x01");
    // 0xFFFFFFFE and -2 are the same four bytes; only the reading method decides the sign.
    dump_.WriteULong(0xFFFFFFFEu, 12);
    EXPECT_EQ(dump_.ReadLong(12), -2);
    EXPECT_EQ(dump_.ReadInt(12), -2);
    EXPECT_EQ(dump_.ReadUInt(12), 0xFFFFFFFEu);
    EXPECT_EQ(dump_.ReadULong(12), 0xFFFFFFFEu);
    // The low byte of 0x1FF is 0xFF, which reads back as -1.
    dump_.WriteChar(0x1FF, 16);
    dump_.WriteLong(-1, 20);
    dump_.WriteUInt(7, 24);
    EXPECT_EQ(dump_.ReadChar(16), -1);
    EXPECT_EQ(dump_.ReadInt(20), -1);
    EXPECT_EQ(dump_.ReadInt(24), 7);

    // Position 14 now means byte 64 + 14 = 78, which is checked with Offset back at 0.
    dump_.Offset = 64;
    dump_.WriteByte(0, 0);
    dump_.WriteByte(99, 14);
    dump_.Offset = 0;
    EXPECT_EQ(dump_.ReadByte(78), 99);
    EXPECT_EQ(dump_.GetSize(), 100);
}

TEST_F(QovFileDumpTest, ReadsPastTheEndGiveZeroAndWritesThereZeroFillTheGap) {
    Load("\x11\x22\x33");
    EXPECT_EQ(dump_.ReadByte(3), 0);
    EXPECT_EQ(dump_.ReadInt(1000), 0);
    EXPECT_EQ(dump_.ReadWord(2), 0x33);   // the missing byte counts as 0
    // Bytes 1 and 2 are 0x22 and 0x33, and the two beyond the end count as 0, giving 0x00003322.
    EXPECT_EQ(dump_.ReadInt(1), 0x3322);
    // Position 0 now lies at byte -10: reading gives 0, and writing is dropped without a message
    // or a change of size.
    dump_.Offset = -10;
    EXPECT_EQ(dump_.ReadByte(0), 0);
    dump_.WriteByte(1, 0);  // nothing is written before the start
    EXPECT_EQ(dump_.GetSize(), 3);
    EXPECT_EQ(dump_.ErrMsg, "");

    // The short goes to bytes 4 + 2 = 6 and 7, so the image grows from 3 to 8 bytes and bytes 3 to
    // 5 are filled with zeros.
    dump_.Offset = 4;
    dump_.WriteShort(0x4455, 2);
    // The length is given because the zeros inside would otherwise end the string early.
    EXPECT_EQ(Image(), std::string("\x11\x22\x33\0\0\0\x55\x44", 8));
    ASSERT_TRUE(dump_.SaveFile());
    EXPECT_EQ(Get(), std::string("\x11\x22\x33\0\0\0\x55\x44", 8));
}

// A block read is the same as as many byte reads: across the start, the end,
// wholly outside the image and from an offset.
TEST_F(QovFileDumpTest, ReadBlockEqualsByteReads) {
    Load("\x01\x02\x03\x04\x05");
    struct Case {
        int32_t offset, position, count;
    };
    // Offset -3 with position 1 starts at byte -2, so five bytes are 0, 0, 1, 2, 3. In the last
    // two cases offset plus position does not fit 32 bits: INT32_MAX + 1 and INT32_MIN - 1.
    for (const Case& c : {Case{0, 0, 5}, Case{0, 1, 3}, Case{2, 1, 2}, Case{0, -2, 4}, Case{-3, 1, 5},
                          Case{0, -9, 3}, Case{0, 3, 6}, Case{0, 5, 2}, Case{4, 7, 2}, Case{0, -2, 9},
                          Case{0, 2, 0}, Case{INT32_MAX, 1, 3}, Case{INT32_MIN, -1, 2}}) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", position " << c.position << ", count "
                                        << c.count);
        dump_.Offset = c.offset;
        std::string expected;
        for (int32_t i = 0; i < c.count; ++i) expected += static_cast<char>(dump_.ReadByte(c.position + i));
        // Prefilled with a value that is not in the image, so a byte that ReadBlock leaves unset
        // outside the image differs from the expected 0.
        std::string block(static_cast<size_t>(c.count), '\x7F');
        dump_.ReadBlock(c.position, block.data(), c.count);
        EXPECT_EQ(block, expected);
    }
}

// Every call the save makes is failed in turn, once and from then on: the
// old file stays whole (or is wholly new once the rename went through), no
// temporary file is left, and the failure is reported.
TEST_F(QovFileDumpTest, SaveFailingAtAnyStepLeavesTheOldFileWhole) {
    const std::string oldBytes = "the old roster";
    const std::string newBytes = "the new roster, longer";
    Load(newBytes);
    for (const int error : {ENOSPC, EIO, EACCES}) {
        for (const auto repeat : {fw::FaultSeam::Repeat::Once, fw::FaultSeam::Repeat::FromThenOn}) {
            // Has no upper bound: once n exceeds the number of calls a save makes, the fault does
            // not fire, the save succeeds and the loop ends.
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << "errno " << error << ", call " << n
                                                << (repeat == fw::FaultSeam::Repeat::Once ? " once" : " on"));
                // A round that failed past the rename has already replaced the file, so the old
                // bytes are put back every time.
                Put(oldBytes);
                dump_.ErrMsg = "";
                fw::FaultSeam::Reset();
                fw::FaultSeam::FailCall(n, error, repeat);
                const bool saved = dump_.SaveFile();
                const bool fired = fw::FaultSeam::Fired();
                const std::vector<std::string> calls = fw::FaultSeam::Calls();
                fw::FaultSeam::Disengage();

                EXPECT_EQ(Entries(), std::set<std::string>{"busyo.bin"});
                if (!fired) {
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(Get(), newBytes);
                    break;
                }
                // Tells whether the named call came before the failing one. Call n is calls[n -
                // 1], so with n = 3 only calls[0] and calls[1] are searched.
                const auto before = [&](const char* call) {
                    return std::find(calls.begin(), calls.begin() + (n - 1), call) != calls.begin() + (n - 1);
                };
                if (saved) {
                    // Past the rename: a failed flush of the folder leaves
                    // the new file not yet flushed; closing the lock, or
                    // reading the new file's stamp, may fail unnoticed.
                    EXPECT_TRUE(before("rename"));
                    EXPECT_EQ(Get(), newBytes);
                    // Flushed tells a complete save from one whose bytes are in place but may not
                    // outlast a crash; both return true.
                    if (!dump_.Flushed) {
                        EXPECT_EQ(dump_.ErrMsg, fw::FormatText(kNotDurableMessage, path_));
                        EXPECT_EQ(dump_.ErrReason, strerrordesc_np(error));
                    }
                    continue;
                }
                EXPECT_EQ(Get(), before("rename") ? newBytes : oldBytes);
                // Once mkostemp has succeeded, a failure counts as a write error; if mkostemp
                // itself or an earlier call failed, the file could not be created.
                EXPECT_EQ(dump_.ErrMsg, before("mkostemp") ? kWriteMessage : fw::FormatText(kCreateMessage, path_));
            }
        }
    }
}

}  // namespace
