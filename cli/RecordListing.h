#pragma once
// Records written out for the terminal and for CSV files: an aligned table
// headed by the window's captions, CSV with a header row of ASCII names, or
// a JSON array of objects. Names come out as UTF-8 whatever their bytes.
#include <ostream>
#include <string>
#include <vector>

#include "cli/RosterFile.h"

namespace cli {

enum class ListFormat { Table, Csv, Json };

void WriteRecords(std::ostream& out, const std::vector<RosterRecord>& records, ListFormat format);

// The CSV form: "index,name,age,stipend,...", then a row for each record.
std::string CsvText(const std::vector<RosterRecord>& records);

// One record, a line for its index, its name and each attribute.
void WriteRecord(std::ostream& out, const RosterRecord& record);

}  // namespace cli
