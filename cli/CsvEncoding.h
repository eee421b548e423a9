#pragma once
// The encodings of the CSV files export writes and import reads: UTF-8, as
// the terminal has it, or CP932, as a spreadsheet on Japanese Windows opens
// and saves CSV.
#include <string>

#include "framework/base/Text.h"

namespace cli {

enum class CsvEncoding { Utf8, Cp932 };

// A record name as a CSV file in the encoding holds it: in CP932 the
// roster's own bytes, so that even bytes UTF-8 cannot show come back.
std::string CsvName(const fw::String& name, CsvEncoding encoding);

// A cell of a CSV file in the encoding as terminal text.
std::string CellText(const std::string& cell, CsvEncoding encoding);

// Throws ToolError when text is plainly not in the encoding (UTF-16; not
// UTF-8, naming the first line that is not; UTF-8 given as CP932), saying
// which encoding to give instead.
void CheckCsvEncoding(const std::string& text, CsvEncoding encoding);

}  // namespace cli
