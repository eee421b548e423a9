/*
 * Renders roster records as an aligned table, CSV or JSON. WriteRecords picks the form for a list,
 * while WriteRecord prints a single record as labelled lines or one JSON object. Padding is
 * measured with TerminalWidth, not bytes, so that Japanese names and captions line up. CsvText
 * builds the CSV as a string, in either encoding, and its layout is what ImportCsv reads back.
 */
#include "cli/RecordListing.h"

#include <algorithm>

#include "cli/Csv.h"
#include "cli/Json.h"
#include "cli/TerminalText.h"

namespace cli {

namespace {

const char* const kIndexCaption = "#";

std::string PadRight(const std::string& text, size_t width) {
    // The min keeps the unsigned subtraction from wrapping round when text is wider than width;
    // such a text comes out whole, without padding.
    return text + std::string(width - std::min(width, TerminalWidth(text)), ' ');
}

std::string PadLeft(const std::string& text, size_t width) {
    return std::string(width - std::min(width, TerminalWidth(text)), ' ') + text;
}

void WriteTable(std::ostream& out, const std::vector<RosterRecord>& records) {
    const std::string nameCaption = ShownCaption(kNameCaption);
    std::vector<std::string> names;
    size_t nameWidth = TerminalWidth(nameCaption);
    // The widest name must be known before the header is written, so the names are gathered first
    // and kept for the rows.
    for (const RosterRecord& record : records) {
        names.push_back(ShownName(record.Name));
        nameWidth = std::max(nameWidth, TerminalWidth(names.back()));
    }
    // Taken from the largest index there is, not the largest listed, so the column is equally wide
    // for any selection: 100 records would end at 99 and need two places.
    const size_t indexWidth = std::to_string(roster::RecordCount - 1).size();
    std::vector<std::string> captions;
    for (const roster::Attribute& attribute : roster::Attributes) captions.push_back(ShownCaption(attribute.Caption));
    // A caption two columns wide still gets three, one of six gets six. A value longer than that
    // is not cut; it pushes the rest of its line to the right.
    auto valueWidth = [&](size_t i) { return std::max<size_t>(3, TerminalWidth(captions[i])); };

    std::string header = PadLeft(kIndexCaption, indexWidth) + "  " + PadRight(nameCaption, nameWidth);
    for (size_t i = 0; i < captions.size(); ++i) header += "  " + PadLeft(captions[i], valueWidth(i));
    out << header << '\n';
    for (size_t r = 0; r < records.size(); ++r) {
        std::string line = PadLeft(std::to_string(records[r].Index), indexWidth) + "  " + PadRight(names[r], nameWidth);
        for (size_t i = 0; i < captions.size(); ++i)
            line += "  " + PadLeft(std::to_string(records[r].Values[i]), valueWidth(i));
        out << line << '\n';
    }
}

void WriteJson(std::ostream& out, const std::vector<RosterRecord>& records) {
    out << "[\n";
    // JSON allows no comma after the last element. With no records the output is still a valid
    // empty array.
    for (size_t r = 0; r < records.size(); ++r) out << "  " << JsonRecord(records[r]) << (r + 1 < records.size() ? ",\n" : "\n");
    out << "]\n";
}

}  // namespace

void WriteRecords(std::ostream& out, const std::vector<RosterRecord>& records, Format format) {
    switch (format) {
        case Format::Text: WriteTable(out, records); break;
        // This path gives UTF-8 only; CP932 is had by calling CsvText directly.
        case Format::Csv: out << CsvText(records, CsvEncoding::Utf8); break;
        case Format::Json: WriteJson(out, records); break;
    }
}

std::string CsvText(const std::vector<RosterRecord>& records, CsvEncoding encoding) {
    // ReadHeader in the import looks for these very titles and aliases, so a change here must be
    // made there too.
    std::vector<std::string> header{"index", "name"};
    for (const roster::Attribute& attribute : roster::Attributes) header.push_back(attribute.Alias);
    std::string text = CsvRecord(header);
    for (const RosterRecord& record : records) {
        // CsvRecord may put an apostrophe before the name, which IsNameOf allows for on import.
        std::vector<std::string> fields{std::to_string(record.Index), CsvName(record.Name, encoding)};
        // Values stand in the order of roster::Attributes, which keeps them under the header's
        // aliases.
        for (int value : record.Values) fields.push_back(std::to_string(value));
        text += CsvRecord(fields);
    }
    return text;
}

void WriteRecord(std::ostream& out, const RosterRecord& record, Format format) {
    // Every format but Json, Csv included, gets the labelled lines below.
    if (format == Format::Json) {
        out << JsonRecord(record) << '\n';
        return;
    }
    // The widest caption: the name's in Japanese, an attribute's in English.
    size_t labelWidth = TerminalWidth(ShownCaption(kNameCaption));
    for (const roster::Attribute& attribute : roster::Attributes)
        labelWidth = std::max(labelWidth, TerminalWidth(ShownCaption(attribute.Caption)));
    out << PadRight(kIndexCaption, labelWidth) << "  " << record.Index << '\n';
    out << PadRight(ShownCaption(kNameCaption), labelWidth) << "  " << ShownName(record.Name) << '\n';
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        out << PadRight(ShownCaption(roster::Attributes[i].Caption), labelWidth) << "  " << record.Values[i] << '\n';
}

}  // namespace cli
