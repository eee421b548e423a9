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

// Throws ToolError when text is not in the encoding, naming the first line
// that is not and the encoding the file reads as, if any.
void CheckCsvEncoding(const std::string& text, CsvEncoding encoding);

}  // namespace cli
