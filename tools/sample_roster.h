#pragma once
// A deterministic sample roster (busyo.bin) for development and tests:
// fictional names and attribute values, with the awkward cases at fixed
// record indices. The name constants are CP932 only in targets compiled
// with the project's execution character set (vokta_target).
#include <string_view>
#include <vector>

namespace sample_roster {

constexpr int kRecordSize = 32;
constexpr int kRecordCount = 842;
constexpr int kNameSize = 12;
constexpr int kAgeByte = 14;
constexpr int kLoyaltyByte = 17;

// Record 0: an ordinary name.
constexpr int kFirstRecord = 0;
inline constexpr std::string_view kFirstName = "松原義太";

// The last record of a full roster, with a name no other record shares:
// the one to look for when finding a warlord.
constexpr int kLastRecord = kRecordCount - 1;
inline constexpr std::string_view kLastName = "最後の武将";

// All twelve name bytes are 0: an empty name.
constexpr int kEmptyNameRecord = 3;

// "北川", two 0 bytes, "正吉", then zero padding; read without the zeros it
// is kZeroGapName.
constexpr int kZeroGapNameRecord = 5;
inline constexpr std::string_view kZeroGapName = "北川正吉";
constexpr int kZeroGapOffset = 4;  // the first of the two 0 bytes

// Six double-byte characters filling all twelve bytes, no terminator.
constexpr int kSixCharNameRecord = 7;
inline constexpr std::string_view kSixCharName = "東雲原新之助";

// "能" and "十" have 0x5C, the code of '\', as their second byte.
constexpr int kBackslashTrailNameRecord = 9;
inline constexpr std::string_view kBackslashTrailName = "能見十蔵";

// Values outside the valid ranges.
constexpr int kAgeOutOfRangeRecord = 11;
constexpr int kOutOfRangeAge = 200;  // valid: 0 to 100
constexpr int kLoyaltyOutOfRangeRecord = 12;
constexpr int kOutOfRangeLoyalty = 99;  // valid: 0 to 16
constexpr int kAllAttributes255Record = 13;  // every attribute byte 255

// Every attribute at the top of its range (100, 16, 16, 16, 255, 50, 50 for
// bytes 14 to 20), and every attribute 0.
constexpr int kUpperBoundsRecord = 14;
constexpr int kLowerBoundsRecord = 15;

// The byte at record position offset (12, 13 or 21 to 31), which the editor
// never touches: never 0, and different from record to record.
unsigned char FillerByte(int record, int offset);

// The index-th byte after the last record: never 0.
unsigned char TrailingByte(int index);

// records records of kRecordSize bytes, then trailing filler bytes. The same
// arguments give the same bytes on every run; a shorter roster is the start
// of a longer one. Throws std::invalid_argument for negative counts.
std::vector<unsigned char> MakeSampleRoster(int records = kRecordCount, int trailing = 0);

}  // namespace sample_roster
