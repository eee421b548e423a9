#pragma once
// The records a RECORD argument names: an index ("12"), an inclusive range
// of indices ("100-199"), "all", or an exact name as the terminal shows it
// (ShownName).
// A text that reads as an index or a range is one, and "all" is the keyword,
// whatever the names.
#include <string>
#include <vector>

#include "cli/RosterFile.h"

namespace cli {

// The indices named, in ascending order. Throws ToolError for an index
// outside the roster, a range that runs backwards, a name no record has, and
// a name several records share (listing their indices).
std::vector<int> SelectRecords(const std::string& selector, const std::vector<RosterRecord>& records);

// The index a text of decimal digits gives; throws ToolError for any other
// text and for an index outside the roster.
int RecordIndex(const std::string& text);

// One record, by index or by exact name; throws ToolError as above, and for
// a range or "all".
int SelectOneRecord(const std::string& selector, const std::vector<RosterRecord>& records);

}  // namespace cli
