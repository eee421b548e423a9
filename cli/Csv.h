#pragma once
// Comma-separated values as RFC 4180 has them: a field holding a comma, a
// double quote or a control character (a line break among them) is quoted,
// with its quotes doubled; records end in CRLF. Reading also takes LF line
// ends and a leading UTF-8 byte order mark, as spreadsheet programs write.
#include <string>
#include <vector>

namespace cli {

// The cell as written: a text a spreadsheet would run as a formula (one
// beginning with "=", "+", "-", "@", a tab or a carriage return) gets a
// leading apostrophe, which spreadsheets take as "this is text" and keep.
std::string FormulaSafe(const std::string& cell);

// One record: the fields, each FormulaSafe, joined by commas, then CRLF.
std::string CsvRecord(const std::vector<std::string>& fields);

struct CsvRow {
    int Line;  // where the record starts, counted from 1
    std::vector<std::string> Fields;
};

// The records of text; blank lines are skipped and a last line end is
// optional. Throws ToolError naming
// the line for a quote left open or text after a closing quote.
std::vector<CsvRow> ParseCsv(const std::string& text);

}  // namespace cli
