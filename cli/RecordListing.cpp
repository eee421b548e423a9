#include "cli/RecordListing.h"

#include <algorithm>

#include "cli/Csv.h"
#include "cli/TerminalText.h"

namespace cli {

namespace {

const char* const kIndexCaption = "#";

// Column widths are counted in CP932 bytes: a double-byte character takes
// two terminal columns, a single byte one.
fw::String PadRight(const fw::String& text, size_t width) {
    return text + fw::String(width - std::min(width, text.size()), ' ');
}

fw::String PadLeft(const fw::String& text, size_t width) {
    return fw::String(width - std::min(width, text.size()), ' ') + text;
}

void WriteTable(std::ostream& out, const std::vector<RosterRecord>& records) {
    size_t nameWidth = fw::String(kNameCaption).size();
    for (const RosterRecord& record : records) nameWidth = std::max(nameWidth, record.Name.size());
    const size_t indexWidth = std::to_string(roster::RecordCount - 1).size();
    auto valueWidth = [](const roster::Attribute& attribute) { return std::max<size_t>(3, fw::String(attribute.Caption).size()); };

    fw::String header = PadLeft(kIndexCaption, indexWidth) + "  " + PadRight(kNameCaption, nameWidth);
    for (const roster::Attribute& attribute : roster::Attributes) header += "  " + PadLeft(attribute.Caption, valueWidth(attribute));
    out << ToTerminal(header) << '\n';
    for (const RosterRecord& record : records) {
        fw::String line = PadLeft(fw::IntToStr(record.Index), indexWidth) + "  " + PadRight(record.Name, nameWidth);
        for (size_t i = 0; i < roster::Attributes.size(); ++i)
            line += "  " + PadLeft(fw::IntToStr(record.Values[i]), valueWidth(roster::Attributes[i]));
        out << ToTerminal(line) << '\n';
    }
}

std::string JsonString(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') quoted += std::string("\\") + c;
        else if (byte < 0x20) quoted += std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 15];
        else quoted += c;
    }
    return quoted + "\"";
}

void WriteJson(std::ostream& out, const std::vector<RosterRecord>& records) {
    out << "[\n";
    for (size_t r = 0; r < records.size(); ++r) {
        const RosterRecord& record = records[r];
        out << "  {\"index\": " << record.Index << ", \"name\": " << JsonString(ToTerminal(record.Name));
        for (size_t i = 0; i < roster::Attributes.size(); ++i)
            out << ", \"" << roster::Attributes[i].Alias << "\": " << record.Values[i];
        out << (r + 1 < records.size() ? "},\n" : "}\n");
    }
    out << "]\n";
}

}  // namespace

void WriteRecords(std::ostream& out, const std::vector<RosterRecord>& records, ListFormat format) {
    switch (format) {
        case ListFormat::Table: WriteTable(out, records); break;
        case ListFormat::Csv: out << CsvText(records); break;
        case ListFormat::Json: WriteJson(out, records); break;
    }
}

std::string CsvText(const std::vector<RosterRecord>& records) {
    std::vector<std::string> header{"index", "name"};
    for (const roster::Attribute& attribute : roster::Attributes) header.push_back(attribute.Alias);
    std::string text = CsvRecord(header);
    for (const RosterRecord& record : records) {
        std::vector<std::string> fields{std::to_string(record.Index), ToTerminal(record.Name)};
        for (int value : record.Values) fields.push_back(std::to_string(value));
        text += CsvRecord(fields);
    }
    return text;
}

void WriteRecord(std::ostream& out, const RosterRecord& record) {
    const size_t labelWidth = fw::String(kNameCaption).size();
    out << ToTerminal(PadRight(kIndexCaption, labelWidth)) << "  " << record.Index << '\n';
    out << ToTerminal(PadRight(kNameCaption, labelWidth) + "  " + record.Name) << '\n';
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        out << ToTerminal(PadRight(roster::Attributes[i].Caption, labelWidth)) << "  " << record.Values[i] << '\n';
}

}  // namespace cli
