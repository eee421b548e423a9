/*
 * Checks the rosters that MakeSampleRoster builds: records of 32 bytes with the name in bytes 0 to
 * 11, seven attributes in bytes 14 to 20 and a filler pattern in the rest. The helpers cut a
 * record out of the byte vector and turn it into a name or a set of attributes. Some records hold
 * deliberate oddities at fixed indexes and are checked one by one; the others must keep to the
 * ordinary rules.
 */
#include "tools/sample_roster.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace sample_roster;
using Bytes = std::vector<unsigned char>;

// The index is not checked, and the pointer goes into the roster's own storage, so the roster must
// outlive it unchanged.
const unsigned char* Record(const Bytes& roster, int index) {
  return roster.data() + index * kRecordSize;
}

// The name as the editor reads it: the non-zero bytes of bytes 0 to 11.
std::string NameOf(const Bytes& roster, int index) {
  // A zero is skipped and does not end the name, so the parts on both sides of a gap are joined.
  std::string name;
  for (int i = 0; i < kNameSize; ++i)
    if (const unsigned char c = Record(roster, index)[i]) name += static_cast<char>(c);
  return name;
}

// The two lead byte ranges of CP932. Half-width katakana, 0xA1 to 0xDF, lie between them and so do
// not count.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Every character double-byte, as the ordinary names are composed.
bool IsDoubleByteText(const std::string& text) {
  // Only the first byte of each pair is tested, and an empty text passes, so callers that need a
  // name must check the size too.
  if (text.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 2)
    if (!IsLeadByte(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

constexpr std::array<int, 7> kMaxima = {100, 16, 16, 16, 255, 50, 50};  // bytes 14 to 20

std::array<int, 7> AttributesOf(const Bytes& roster, int index) {
  std::array<int, 7> values{};
  for (int i = 0; i < 7; ++i) values[i] = Record(roster, index)[14 + i];
  return values;
}

TEST(SampleRoster, IsFullSizedDeterministicAndShortRostersArePrefixes) {
  const Bytes roster = MakeSampleRoster();
  EXPECT_EQ(roster.size(), 842u * 32u);
  EXPECT_EQ(roster, MakeSampleRoster());

  const Bytes shortRoster = MakeSampleRoster(10, 5);
  ASSERT_EQ(shortRoster.size(), 10u * 32u + 5u);
  // Ten whole records are 320 bytes; the five trailing bytes follow them, numbered from 0.
  EXPECT_TRUE(std::equal(shortRoster.begin(), shortRoster.begin() + 320, roster.begin()));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(shortRoster[320 + i], TrailingByte(i));
    EXPECT_NE(shortRoster[320 + i], 0);
  }
  EXPECT_TRUE(MakeSampleRoster(0, 0).empty());
  EXPECT_THROW(MakeSampleRoster(-1, 0), std::invalid_argument);
}

TEST(SampleRoster, SpecialNamesAreAsDocumented) {
  const Bytes roster = MakeSampleRoster();
  EXPECT_EQ(NameOf(roster, kFirstRecord), kFirstName);
  EXPECT_EQ(NameOf(roster, kEmptyNameRecord), "");
  EXPECT_EQ(NameOf(roster, kLastRecord), kLastName);

  const unsigned char* zeroGap = Record(roster, kZeroGapNameRecord);
  // NameOf skips zeros and cannot show the gap, so the raw bytes are looked at: two zeros, then
  // the name goes on.
  EXPECT_EQ(zeroGap[kZeroGapOffset], 0);
  EXPECT_EQ(zeroGap[kZeroGapOffset + 1], 0);
  EXPECT_NE(zeroGap[kZeroGapOffset + 2], 0);
  EXPECT_EQ(NameOf(roster, kZeroGapNameRecord), kZeroGapName);

  // Twelve bytes fill the name field completely, leaving no terminating zero, hence the explicit
  // length when the record is read below.
  ASSERT_EQ(kSixCharName.size(), 12u);
  EXPECT_TRUE(IsDoubleByteText(std::string(kSixCharName)));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Record(roster, kSixCharNameRecord)), 12),
            kSixCharName);

  const std::string backslash = NameOf(roster, kBackslashTrailNameRecord);
  EXPECT_EQ(backslash, kBackslashTrailName);
  ASSERT_TRUE(IsDoubleByteText(backslash));
  // 0x5C is a backslash in ASCII, but here it is the second byte of the first and third
  // characters. Code that goes byte by byte would mistake it for one.
  EXPECT_EQ(backslash[1], '\x5C');
  EXPECT_EQ(backslash[5], '\x5C');
}

TEST(SampleRoster, SpecialValuesAreAsDocumented) {
  const Bytes roster = MakeSampleRoster();
  EXPECT_EQ(Record(roster, kAgeOutOfRangeRecord)[kAgeByte], kOutOfRangeAge);
  // Makes sure the constant really lies outside the range, whose upper end is the 100 in kMaxima.
  EXPECT_GT(kOutOfRangeAge, 100);
  EXPECT_EQ(Record(roster, kLoyaltyOutOfRangeRecord)[kLoyaltyByte], kOutOfRangeLoyalty);
  EXPECT_GT(kOutOfRangeLoyalty, 16);
  EXPECT_EQ(AttributesOf(roster, kAllAttributes255Record),
            (std::array<int, 7>{255, 255, 255, 255, 255, 255, 255}));
  EXPECT_EQ(AttributesOf(roster, kUpperBoundsRecord), kMaxima);
  EXPECT_EQ(AttributesOf(roster, kLowerBoundsRecord), (std::array<int, 7>{}));
}

TEST(SampleRoster, OrdinaryRecordsHaveDoubleByteNamesAndValuesInRange) {
  const Bytes roster = MakeSampleRoster();
  // The first, last and both bounds records are not listed, so they must meet the ordinary rules
  // as well.
  const std::set<int> special = {kEmptyNameRecord, kZeroGapNameRecord, kSixCharNameRecord,
                                 kBackslashTrailNameRecord, kAgeOutOfRangeRecord,
                                 kLoyaltyOutOfRangeRecord, kAllAttributes255Record};
  for (int index = 0; index < kRecordCount; ++index) {
    if (special.contains(index)) continue;
    const std::string name = NameOf(roster, index);
    // At least four double-byte characters; this also rules out the empty name that
    // IsDoubleByteText would accept.
    EXPECT_GE(name.size(), 8u) << "record " << index;
    EXPECT_TRUE(IsDoubleByteText(name)) << "record " << index;
    const std::array<int, 7> values = AttributesOf(roster, index);
    for (int i = 0; i < 7; ++i) EXPECT_LE(values[i], kMaxima[i]) << "record " << index;
  }
}

TEST(SampleRoster, UntouchedBytesHoldANonZeroPattern) {
  const Bytes roster = MakeSampleRoster();
  std::set<unsigned char> seen;
  for (int index = 0; index < kRecordCount; ++index) {
    // The 13 offsets left over from the name's 12 bytes and the 7 attributes, together 32.
    for (int offset : {12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
      const unsigned char byte = Record(roster, index)[offset];
      EXPECT_EQ(byte, FillerByte(index, offset));
      EXPECT_NE(byte, 0);
      seen.insert(byte);
    }
  }
  // A constant or very short pattern would pass the checks above but not this one.
  EXPECT_GT(seen.size(), 100u);
}

}  // namespace
