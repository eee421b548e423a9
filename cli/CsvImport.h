#pragma once
// Reading attribute values back from a CSV file such as export writes.
#include <string>
#include <vector>

#include "cli/CsvEncoding.h"
#include "cli/RosterFile.h"

namespace cli {

// The largest CSV text import reads: some twenty times an export of every
// record, so that any edit of one fits, and a wrong file is refused before
// it is read whole.
inline constexpr size_t kCsvSizeLimit = 1 << 20;

// The records as the CSV text leaves them; only attribute values change.
// Text not in the encoding is refused first.
// The header row names the columns: "index" (required), "name" (optional)
// and attributes by alias or caption; a missing attribute column leaves the
// attribute as it is. Each row names its record by index; its name, when
// given, must be the record's name as export writes it. Values are
// converted as the window converts entries, and a value that changes the
// record is range-checked: one the file already holds stays even outside its
// range, as an entry field the user did not touch keeps it. A cell with a
// control character is refused. Every row is checked first; any refusal
// throws ToolError naming the refused lines (the first twenty; the rest are
// counted).
std::vector<RosterRecord> ImportCsv(const std::string& text, std::vector<RosterRecord> records,
                                    CsvEncoding encoding);

}  // namespace cli
