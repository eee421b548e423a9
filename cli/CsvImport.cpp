/*
 * Applies a CSV text to a copy of the records and hands that copy back only if no row was refused.
 * ImportCsv checks the encoding, parses the text, lets ReadHeader map titles to columns, then runs
 * ImportRow on each further row. A refused row is noted and the loop goes on, so one run reports
 * problems from the whole file. A header or encoding error ends the import at once.
 */
#include "cli/CsvImport.h"

#include <map>

#include "cli/AttributeValues.h"
#include "cli/Csv.h"
#include "cli/CsvEncoding.h"
#include "cli/RecordSelection.h"
#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

constexpr int kNoColumn = -1;
// Refused lines named one by one; the rest are counted, so that a file of
// bad rows gives a message a person reads to the end.
constexpr int kRefusalsNamed = 20;

// Where each known column stands in a row.
struct Columns {
    size_t Count = 0;
    int Index = kNoColumn;
    int Name = kNoColumn;
    // Ordered by attribute place, so a row's values are handled in roster order whatever the
    // column order, and the first bad one in that order is reported.
    std::map<int, size_t> Attributes;  // attribute's place -> column
};

Columns ReadHeader(const CsvRow& header, CsvEncoding encoding) {
    Columns columns;
    columns.Count = header.Fields.size();
    for (size_t column = 0; column < header.Fields.size(); ++column) {
        const std::string title = CellText(header.Fields[column], encoding);
        const int attribute = FindAttribute(title);
        // An alias and a caption of one attribute give the same place, so "age" beside "年齢" counts
        // as repeated. An unknown title gives -1, which is never stored as a key, and so reaches
        // the last branch.
        const bool repeated = (title == "index" && columns.Index != kNoColumn) ||
                              (title == "name" && columns.Name != kNoColumn) || columns.Attributes.contains(attribute);
        if (repeated) throw ToolError("line 1: the column " + Excerpt(title) + " is given twice");
        if (title == "index") columns.Index = static_cast<int>(column);
        else if (title == "name") columns.Name = static_cast<int>(column);
        else if (attribute >= 0) columns.Attributes[attribute] = column;
        else throw ToolError("line 1: unknown column \"" + Excerpt(title) + "\"; the columns are index, name and " +
                             AttributeNames());
    }
    if (columns.Index == kNoColumn) throw ToolError("line 1: the header row has no index column");
    return columns;
}

// Whether cell names record: as export writes the name, or as a spreadsheet
// gives it back, without the apostrophe that kept it from being run.
bool IsNameOf(const std::string& cell, const RosterRecord& record, CsvEncoding encoding) {
    // Compared in the file's own encoding, without decoding the cell, so a name whose bytes do not
    // convert can still match. For a name "=A" both "=A" and "'=A" pass.
    const std::string name = CsvName(record.Name, encoding);
    return cell == name || cell == FormulaSafe(name);
}

// Applies one row to records; throws ToolError for a refused row.
void ImportRow(const CsvRow& row, const Columns& columns, CsvEncoding encoding, std::vector<RosterRecord>& records,
               std::map<int, int>& lineOfRecord) {
    // This has to come first: the column numbers below come from the header and index the row
    // unchecked.
    if (row.Fields.size() != columns.Count)
        throw ToolError(std::to_string(columns.Count) + " fields expected, " + std::to_string(row.Fields.size()) + " found");
    // The number is used directly as a place in records, so the vector must hold the records in
    // the order RecordIndex counts them.
    RosterRecord& record = records[RecordIndex(CellText(row.Fields[columns.Index], encoding))];
    if (auto [earlier, first] = lineOfRecord.emplace(record.Index, row.Line); !first)
        throw ToolError("record " + std::to_string(record.Index) + " is already given on line " +
                        std::to_string(earlier->second));
    if (columns.Name != kNoColumn && !IsNameOf(row.Fields[columns.Name], record, encoding))
        throw ToolError("the name \"" + Excerpt(CellText(row.Fields[columns.Name], encoding)) + "\" is not record " +
                        std::to_string(record.Index) + "'s name \"" + ShownName(record.Name) + "\"");
    for (auto [attribute, column] : columns.Attributes) {
        try {
            const int value = ConvertValue(CellText(row.Fields[column], encoding));
            // With a maximum of 100 and a stored 120, a cell of 120 passes and 121 is refused.
            if (value != record.Values[attribute]) CheckRange(attribute, value);
            record.Values[attribute] = value;
        } catch (const ToolError& refusal) {
            throw ToolError(ShownCaption(roster::Attributes[attribute].Caption) + ": " + refusal.what());
        }
    }
}

}  // namespace

std::vector<RosterRecord> ImportCsv(const std::string& text, std::vector<RosterRecord> records,
                                    CsvEncoding encoding) {
    CheckCsvEncoding(text, encoding);
    const std::vector<CsvRow> rows = ParseCsv(text);
    if (rows.empty()) throw ToolError("the CSV file is empty: it has no header row");
    const Columns columns = ReadHeader(rows.front(), encoding);
    std::map<int, int> lineOfRecord;
    std::string refusals;
    int refused = 0;
    // Row 0 is the header; a file with nothing else returns the records unchanged.
    for (size_t r = 1; r < rows.size(); ++r) {
        try {
            ImportRow(rows[r], columns, encoding, records, lineOfRecord);
        } catch (const ToolError& refusal) {
            // The count goes on past the limit while the text stops growing: 23 refusals give
            // twenty named lines and "and 3 more lines refused".
            if (++refused <= kRefusalsNamed) refusals += "\nline " + std::to_string(rows[r].Line) + ": " + refusal.what();
        }
    }
    if (refused > kRefusalsNamed)
        refusals += "\nand " + std::to_string(refused - kRefusalsNamed) + " more lines refused";
    // A refused row may already have changed some values in records; throwing here drops that
    // copy, so they never reach the caller.
    if (refused > 0) throw ToolError("the CSV file is refused, nothing is written:" + refusals);
    return records;
}

}  // namespace cli
