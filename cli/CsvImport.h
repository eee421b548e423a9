#pragma once
// Reading attribute values back from a CSV file such as export writes.
#include <string>
#include <vector>

#include "cli/RosterFile.h"

namespace cli {

// The records as the CSV text leaves them; only attribute values change.
// The header row names the columns: "index" (required), "name" (optional)
// and attributes by alias or caption; a missing attribute column leaves the
// attribute as it is. Each row names its record by index; its name, when
// given, must be the record's name as the terminal shows it. Values are
// converted as the window converts entries, and a value that changes the
// record is range-checked: one the file already holds stays even outside its
// range, as an entry field the user did not touch keeps it. Every row is
// checked first; any refusal throws ToolError naming every refused line.
std::vector<RosterRecord> ImportCsv(const std::string& text, std::vector<RosterRecord> records);

}  // namespace cli
