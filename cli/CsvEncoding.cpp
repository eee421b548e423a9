#include "cli/CsvEncoding.h"

#include <algorithm>
#include <optional>

#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

int LineAt(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The line of the first byte that is not UTF-8, nothing when all is.
std::optional<int> FirstNonUtf8Line(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8Length(text, at);
        if (length == 0) return LineAt(text, at);
        at += length;
    }
    return std::nullopt;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string CsvName(const fw::String& name, CsvEncoding encoding) {
    return encoding == CsvEncoding::Cp932 ? name : ToTerminal(name);
}

std::string CellText(const std::string& cell, CsvEncoding encoding) {
    return encoding == CsvEncoding::Cp932 ? ToTerminal(cell) : cell;
}

void CheckCsvEncoding(const std::string& text, CsvEncoding encoding) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw ToolError("the CSV file is UTF-16 text; save it as CSV in UTF-8, or in CP932 (Shift-JIS) and give "
                        "--encoding cp932");
    if (encoding == CsvEncoding::Utf8) {
        if (const std::optional<int> line = FirstNonUtf8Line(text))
            throw ToolError("the CSV file is not UTF-8 (line " + std::to_string(*line) +
                            "); if it is CP932 (Shift-JIS), as Excel on Japanese Windows saves CSV, give "
                            "--encoding cp932");
        return;
    }
    // Names are the roster's own bytes, which need not all decode as CP932;
    // but Japanese CP932 text is next to never valid UTF-8 as well.
    if (text.starts_with("\xEF\xBB\xBF"))
        throw ToolError("the CSV file begins with a UTF-8 byte order mark: it is UTF-8; leave out --encoding cp932");
    if (!IsAscii(text) && !FirstNonUtf8Line(text))
        throw ToolError("the CSV file reads as UTF-8, not as CP932: leave out --encoding cp932");
}

}  // namespace cli
