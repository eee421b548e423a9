/*
 * Builds the sample roster in memory as one byte vector: fixed-size records, then the trailing
 * bytes. Each record is first filled completely from a single generator shared by the whole run,
 * and only then are the special cases written over it by index. A special case therefore draws
 * nothing and leaves the records after it unchanged. The output depends only on the two counts,
 * and a shorter roster's records equal the first ones of a longer roster.
 */
#include "tools/sample_roster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sample_roster {
namespace {

using namespace std::string_view_literals;

// Ordinary names: a two-part family name and a two- or three-part given
// name, so 4 or 5 double-byte characters (8 or 10 bytes).
constexpr std::array kFamilyFirst = {
    "松"sv, "杉"sv, "桜"sv, "梅"sv, "竹"sv, "森"sv, "林"sv, "岩"sv,
    "石"sv, "川"sv, "沢"sv, "浜"sv, "野"sv, "原"sv, "草"sv, "雪"sv,
    "霧"sv, "風"sv, "星"sv, "月"sv, "朝"sv, "夕"sv, "春"sv, "秋"sv};
constexpr std::array kFamilySecond = {
    "田"sv, "野"sv, "原"sv, "本"sv, "口"sv, "谷"sv, "沢"sv, "村"sv,
    "井"sv, "島"sv, "崎"sv, "岡"sv, "部"sv, "尾"sv, "倉"sv, "瀬"sv};
constexpr std::array kGivenFirst = {
    "正"sv, "義"sv, "光"sv, "直"sv, "忠"sv, "重"sv, "則"sv, "昌"sv, "宗"sv, "晴"sv,
    "利"sv, "景"sv, "元"sv, "春"sv, "秋"sv, "源"sv, "新"sv, "善"sv, "孫"sv, "与"sv};
constexpr std::array kGivenSecond = {
    "太"sv, "丸"sv, "助"sv, "蔵"sv, "介"sv, "平"sv, "八"sv, "吉"sv, "郎"sv, "衛"sv};
constexpr std::array kGivenThird = {"郎"sv, "門"sv, "衛"sv};

// The name bytes of the zero-gap record, zeros included.
constexpr std::string_view kZeroGapNameBytes = "北川\0\0正吉"sv;

// Valid maxima of record bytes 14 to 20: age, military, domestic, loyalty,
// stipend, soldiers, firearms. Every minimum is 0.
constexpr int kFirstAttributeByte = 14;
constexpr std::array kAttributeMaxima = {100, 16, 16, 16, 255, 50, 50};
// 14 + 7 = 21, the first byte after the attributes.
constexpr int kAfterAttributes = kFirstAttributeByte + int{kAttributeMaxima.size()};

// A fixed xorshift generator, so every run gives the same roster.
class Generator {
 public:
  // Gives 0 to limit - 1; a limit of 0 would divide by zero.
  int Below(std::size_t limit) { return static_cast<int>(Next() % limit); }

 private:
  // The state must never be 0: xorshift would then return 0 for ever. From a non-zero start it
  // cannot get there.
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  std::uint32_t state_ = 0x2545F491u;
};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& parts, Generator& generator) {
  return parts[generator.Below(N)];
}

// Clears the whole field first, so a shorter name leaves no bytes of the previous one behind. The
// copy is unchecked: bytes must hold at most kNameSize, or it runs into the bytes that follow.
void PutName(unsigned char* record, std::string_view bytes) {
  std::fill(record, record + kNameSize, 0);
  std::copy(bytes.begin(), bytes.end(), record);
}

// Each value is narrowed to one byte, so it must lie within 0 to 255.
void PutAttributes(unsigned char* record, const std::array<int, 7>& values) {
  std::copy(values.begin(), values.end(), record + kFirstAttributeByte);
}

// Takes five draws, or six when the one-in-four third part is added. The separate statements fix
// the order of the draws; adding, dropping or moving one changes this record and those after it.
std::string ComposeName(Generator& generator) {
  std::string name;
  name += Pick(kFamilyFirst, generator);
  name += Pick(kFamilySecond, generator);
  name += Pick(kGivenFirst, generator);
  name += Pick(kGivenSecond, generator);
  if (generator.Below(4) == 0) name += Pick(kGivenThird, generator);
  return name;
}

void FillOrdinaryRecord(unsigned char* record, int index, Generator& generator) {
  PutName(record, ComposeName(generator));
  std::array<int, 7> values{};
  // The + 1 makes the maximum itself reachable: for age, Below(101) gives 0 to 100.
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = generator.Below(kAttributeMaxima[i] + 1);
  PutAttributes(record, values);
  for (int offset = kNameSize; offset < kFirstAttributeByte; ++offset)
    record[offset] = FillerByte(index, offset);
  for (int offset = kAfterAttributes; offset < kRecordSize; ++offset)
    record[offset] = FillerByte(index, offset);
}

// Overwrites the parts of the records that hold the documented special cases.
void ApplySpecialCase(unsigned char* record, int index) {
  switch (index) {
    case kFirstRecord: PutName(record, kFirstName); break;
    case kLastRecord: PutName(record, kLastName); break;
    case kEmptyNameRecord: PutName(record, ""); break;
    // The view carries its own length, so the copy passes the inner zeros instead of stopping at
    // the first.
    case kZeroGapNameRecord: PutName(record, kZeroGapNameBytes); break;
    case kSixCharNameRecord: PutName(record, kSixCharName); break;
    case kBackslashTrailNameRecord: PutName(record, kBackslashTrailName); break;
    // Only this one byte changes; the record keeps its drawn name and other attributes.
    case kAgeOutOfRangeRecord: record[kAgeByte] = kOutOfRangeAge; break;
    case kLoyaltyOutOfRangeRecord: record[kLoyaltyByte] = kOutOfRangeLoyalty; break;
    case kAllAttributes255Record: PutAttributes(record, {255, 255, 255, 255, 255, 255, 255}); break;
    case kUpperBoundsRecord: PutAttributes(record, kAttributeMaxima); break;
    // The empty braces value-initialise the array, giving seven zeros.
    case kLowerBoundsRecord: PutAttributes(record, {}); break;
    default: break;
  }
}

}  // namespace

// Stays within 0x40 to 0xFF for non-negative arguments, hence never 0. Record 0, offset 12: 348 %
// 192 = 156, giving 0xDC.
unsigned char FillerByte(int record, int offset) {
  return static_cast<unsigned char>(0x40 + (record * 7 + offset * 29) % 0xC0);
}

// Runs from 0xA0 to 0xFF, then starts again at index 96.
unsigned char TrailingByte(int index) {
  return static_cast<unsigned char>(0xA0 + index % 0x60);
}

std::vector<unsigned char> MakeSampleRoster(int records, int trailing) {
  // Must precede the casts below, which would turn a negative count into a huge size.
  if (records < 0 || trailing < 0)
    throw std::invalid_argument("record and trailing byte counts must not be negative");
  // Widened before multiplying, since the product can exceed an int; 842 records of 32 bytes give
  // 26,944.
  const std::size_t recordBytes = static_cast<std::size_t>(records) * kRecordSize;
  std::vector<unsigned char> roster(recordBytes + static_cast<std::size_t>(trailing));
  Generator generator;
  for (int index = 0; index < records; ++index) {
    unsigned char* record = roster.data() + static_cast<std::size_t>(index) * kRecordSize;
    FillOrdinaryRecord(record, index, generator);
    ApplySpecialCase(record, index);
  }
  for (int index = 0; index < trailing; ++index)
    roster[recordBytes + static_cast<std::size_t>(index)] = TrailingByte(index);
  return roster;
}

}  // namespace sample_roster
