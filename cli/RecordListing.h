#pragma once
// Records written out for the terminal and for CSV files: an aligned table
// headed by the window's captions, CSV with a header row of ASCII names, or
// JSON. Names come out as UTF-8 whatever their bytes; the terminal forms
// show them as ShownName does, CSV and JSON quote them.
#include <ostream>
#include <string>
#include <vector>

#include "cli/CsvEncoding.h"
#include "cli/RosterFile.h"

namespace cli {

// Text is the table of list and the lines of show and diff.
enum class Format { Text, Csv, Json };

// Every record: a table, CSV text, or a JSON array of JsonRecord objects.
void WriteRecords(std::ostream& out, const std::vector<RosterRecord>& records, Format format);

// The CSV form: "index,name,age,stipend,...", then a row for each record.
std::string CsvText(const std::vector<RosterRecord>& records, CsvEncoding encoding);

// One record: a line for its index, its name and each attribute, or one
// JSON object.
void WriteRecord(std::ostream& out, const RosterRecord& record, Format format);

}  // namespace cli
