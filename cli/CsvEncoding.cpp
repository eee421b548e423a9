#include "cli/CsvEncoding.h"

#include <algorithm>
#include <optional>

#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // what ToTerminal puts for bytes CP932 cannot decode

// The length of the UTF-8 sequence at text[at], 0 when it is malformed.
size_t Utf8Length(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t n = 1; n < length; ++n)
        if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80) return 0;
    return length;
}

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

// The line of the first byte that CP932 cannot decode, nothing when all
// decodes. A line break is never part of a double-byte character.
std::optional<int> FirstNonCp932Line(const std::string& text) {
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (ToTerminal(text.substr(start, end - start)).find(kReplacement) != std::string::npos) return line;
        start = end + 1;
    }
    return std::nullopt;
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
        const std::optional<int> line = FirstNonUtf8Line(text);
        if (!line) return;
        const std::string where = "the CSV file is not UTF-8 (line " + std::to_string(*line) + ")";
        if (!FirstNonCp932Line(text))
            throw ToolError(where + "; it reads as CP932 (Shift-JIS), as Excel on Japanese Windows saves CSV: "
                                    "give --encoding cp932");
        throw ToolError(where + ", nor CP932; save it as CSV in UTF-8");
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        throw ToolError("the CSV file begins with a UTF-8 byte order mark: it is UTF-8; leave out --encoding cp932");
    const std::optional<int> line = FirstNonCp932Line(text);
    if (!line) return;
    const std::string where = "the CSV file is not CP932 (line " + std::to_string(*line) + ")";
    if (!FirstNonUtf8Line(text)) throw ToolError(where + "; it reads as UTF-8: leave out --encoding cp932");
    throw ToolError(where + ", nor UTF-8; save it as CSV in UTF-8");
}

}  // namespace cli
