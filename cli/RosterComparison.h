#pragma once
// What differs between two versions of a roster: as a line of terminal text
// for each record that differs ("12 松原義太: 年齢 30 -> 31, 兵士 10 -> 20"),
// or as JSON.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/RosterFile.h"

namespace cli {

struct RecordDifference {
    RosterRecord Before;
    RosterRecord After;
    std::vector<int> OtherBytes;  // positions in the record, the bytes never interpreted
};

struct RosterDifference {
    std::vector<RecordDifference> Records;
    std::optional<std::pair<size_t, size_t>> Lengths;  // when the lengths differ
    bool TrailingDataDiffers = false;                  // of equal lengths, after the last record

    bool Identical() const { return Records.empty() && !Lengths && !TrailingDataDiffers; }
};

// The records whose attribute values differ from before to after.
std::vector<std::string> ValueChanges(const std::vector<RosterRecord>& before,
                                      const std::vector<RosterRecord>& after);

// Every difference from a to b: names and attribute values record by
// record, the other bytes of a record, and the file's length or the data
// after the last record. Identical when the files are, byte for byte.
RosterDifference CompareRosters(RosterFile& a, RosterFile& b);

// The terminal lines of a difference, none for identical files:
// "5 北川正吉: other bytes at 2, 3, 4", "length: A has 26949 bytes, B has
// 26948", "the data after the last record differs".
std::vector<std::string> DifferenceLines(const RosterDifference& difference, const std::string& a,
                                         const std::string& b);

// The JSON form, one object (the schema is in the README).
std::string DifferenceJson(const RosterDifference& difference, const std::string& a, const std::string& b);

}  // namespace cli
