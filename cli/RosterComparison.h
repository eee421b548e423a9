#pragma once
// What differs between two versions of a roster, a line of terminal text for
// each record that differs: "12 松原義太: 年齢 30 -> 31, 兵士 10 -> 20".
#include <string>
#include <vector>

#include "cli/RosterFile.h"

namespace cli {

// The records whose attribute values differ from before to after.
std::vector<std::string> ValueChanges(const std::vector<RosterRecord>& before,
                                      const std::vector<RosterRecord>& after);

// Every difference from a to b: names and attribute values record by
// record, the record bytes never interpreted ("other bytes at 12, 21"), and
// the file's length or the data after the last record. None when the files
// are identical byte for byte.
std::vector<std::string> RosterDifferences(RosterFile& a, RosterFile& b);

}  // namespace cli
