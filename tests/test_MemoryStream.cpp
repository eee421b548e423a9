/*
 * Drives a growable byte stream through writes, seeks, reads and size changes, and compares the
 * resulting contents, position and size. Read and Write start at the position Seek sets and move
 * it on, so each test depends on the order of its calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/base/Exception.h"
#include "framework/system/MemoryStream.h"

namespace {

std::string Contents(const fw::MemoryStream& stream) { return std::string(stream.Memory(), stream.Size()); }

TEST(MemoryStream, ReadTransfersWhatLiesBeforeTheEnd) {
    fw::MemoryStream stream;
    stream.Write("abcd", 4);
    char buffer[4] = {};
    stream.Seek(2);
    EXPECT_EQ(stream.Read(buffer, 4), 2);
    EXPECT_EQ(std::string(buffer, 2), "cd");
    EXPECT_EQ(stream.Read(buffer, 4), 0);
    stream.Seek(-1);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
    EXPECT_EQ(stream.Size(), 4);
}

TEST(MemoryStream, WritePastTheEndFillsTheGapWithZerosEvenOverOldBytes) {
    fw::MemoryStream stream;
    stream.Write("abcdefgh", 8);
    stream.SetSize(2);  // the capacity still holds "cdefgh"
    stream.Seek(6);
    // Size is 2 and the position 6, so bytes 2 to 5 become zeros and Z makes the size 7.
    stream.Write("Z", 1);
    EXPECT_EQ(Contents(stream), std::string("ab\0\0\0\0Z", 7));
    EXPECT_EQ(stream.Position(), 7);
    EXPECT_GE(stream.Capacity(), stream.Size());
}

TEST(MemoryStream, GrowingBeyondThe32BitRangeIsOutOfMemory) {
    fw::MemoryStream stream;
    stream.Write("ab", 2);
    // One byte written here would need a size of 2147483648.
    stream.Seek(2147483647);
    try {
        stream.Write("x", 1);
        FAIL() << "no failure";
    } catch (const fw::OutOfMemoryError& failure) {
        EXPECT_EQ(failure.Message(), "ﾒﾓﾘｽﾄﾘｰﾑの拡大中にﾒﾓﾘが足りなくなりました");
    }
    EXPECT_EQ(Contents(stream), "ab");
    EXPECT_THROW(stream.SetSize(int64_t{1} << 40), fw::OutOfMemoryError);
}

}  // namespace
