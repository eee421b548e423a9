/*
 * Writes records as CSV text and reads such text back into rows. Writing guards each field against
 * formulas and then quotes it where needed. Reading walks one position through the text, from
 * record to field to line end, and counts lines so that rows and errors can name theirs. Reading
 * does not take off the apostrophe that writing adds, so a caller comparing cells has to allow for
 * it.
 */
#include "cli/Csv.h"

#include <string_view>

#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

// Quoted when it holds a comma, a quote or any control character (line
// breaks among them), so that a spreadsheet keeps the field whole.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == std::string::npos && !HasControlCharacter(text)) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Reads the records of a text one character at a time.
class CsvReader {
public:
    explicit CsvReader(const std::string& text) : text_(text) {
        // The byte order mark is three bytes long; left in place, it would become part of the
        // first column's title.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    }

    std::vector<CsvRow> Rows() {
        std::vector<CsvRow> rows;
        while (at_ < text_.size()) {
            CsvRow row = Row();
            // An empty line parses as one empty field, and so does a line holding only a pair of
            // quotes; both are dropped. A line with a single comma has two fields and is kept.
            const bool blankLine = row.Fields.size() == 1 && row.Fields[0].empty();
            if (!blankLine) rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    CsvRow Row() {
        CsvRow row{line_, {}};
        for (;;) {
            row.Fields.push_back(Field());
            // The end of the text is tested after a field is read, so "a," at the very end still
            // yields two fields, "a" and an empty one.
            if (at_ >= text_.size()) return row;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            SkipLineEnd();
            return row;
        }
    }

    std::string Field() { return at_ < text_.size() && text_[at_] == '"' ? QuotedField() : PlainField(); }

    std::string PlainField() {
        const size_t end = text_.find_first_of(",\r\n", at_);
        // Without a separator ahead, end is npos and the length becomes huge; substr then stops at
        // the end of the text.
        std::string field = text_.substr(at_, end - at_);
        at_ = end == std::string::npos ? text_.size() : end;
        return field;
    }

    std::string QuotedField() {
        const int opened = line_;
        std::string field;
        for (++at_;; ++at_) {
            if (at_ >= text_.size()) throw ToolError("line " + std::to_string(opened) + ": a quote is left open");
            const char c = text_[at_];
            // A doubled quote must be tested before a closing one. In "a""b" the pair adds one
            // quote and the extra step skips its second half, giving a"b.
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                field += '"';
                ++at_;
            } else if (c == '"') {
                break;
            } else {
                // Line breaks inside quotes count too, so later rows keep their true line numbers.
                if (c == '\n') ++line_;
                field += c;
            }
        }
        ++at_;
        if (at_ < text_.size() && text_.find_first_of(",\r\n", at_) != at_)
            throw ToolError("line " + std::to_string(line_) + ": text after a closing quote");
        return field;
    }

    void SkipLineEnd() {
        // CRLF, a lone LF and a lone CR each end one record and count as one line.
        if (text_[at_] == '\r') ++at_;
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
        ++line_;
    }

    const std::string& text_;
    size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

std::string FormulaSafe(const std::string& cell) {
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos ? "'" + cell
                                                                                                      : cell;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        // The apostrophe goes on before the quoting, so it lands inside the quotes: =A,B is
        // written as "'=A,B".
        record += CsvField(FormulaSafe(fields[i]));
    }
    return record + "\r\n";
}

std::vector<CsvRow> ParseCsv(const std::string& text) { return CsvReader(text).Rows(); }

}  // namespace cli
