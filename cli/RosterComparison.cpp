/*
 * Pairs the records of two rosters by position and gathers what differs into a RosterDifference,
 * which is then written as terminal lines or as JSON without going back to the files. Both forms
 * read the same result, but the lines use translated captions and escaped names, while the JSON
 * uses the attributes' aliases and names converted to UTF-8 and quoted. ValueChanges is a shorter
 * path that looks at attribute values alone and works on plain record lists.
 */
#include "cli/RosterComparison.h"

#include "cli/Json.h"
#include "cli/TerminalText.h"

namespace cli {

namespace {

// The separator goes in only once something has been joined, so an empty list gives "" and a
// single item stands alone.
std::string Join(const std::vector<std::string>& items, const char* separator = ", ") {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : separator) + item;
    return joined;
}

// Items follow the order of roster::Attributes, which Values shares. Equal values give an empty
// list, which ValueChanges takes as "no line".
std::vector<std::string> ValueItems(const RosterRecord& before, const RosterRecord& after) {
    std::vector<std::string> items;
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        if (before.Values[i] != after.Values[i])
            items.push_back(ShownCaption(roster::Attributes[i].Caption) + " " + std::to_string(before.Values[i]) +
                            " -> " + std::to_string(after.Values[i]));
    return items;
}

std::string RecordLine(const RosterRecord& record, const std::vector<std::string>& items) {
    return std::to_string(record.Index) + " " + ShownName(record.Name) + ": " + Join(items);
}

// Attribute bytes are left out of the other bytes because their differences are already reported
// as values.
bool IsAttributeByte(int position) {
    for (const roster::Attribute& attribute : roster::Attributes)
        if (attribute.RecordByte == position) return true;
    return false;
}

// The positions inside record index of the other bytes that differ between
// the two files. Name bytes count here when the names read the same (their
// 0 bytes moved), and not when the names already differ.
std::vector<int> OtherBytes(std::string_view a, std::string_view b, int index, bool namesDiffer) {
    std::vector<int> positions;
    for (int position = namesDiffer ? roster::NameLength : 0; position < roster::RecordSize; ++position) {
        // The offset in the whole file: position 3 of record 2 is 2 * RecordSize + 3. Nothing here
        // checks bounds; both views must cover all records, which the length check at loading
        // ensures.
        const size_t at = static_cast<size_t>(index) * roster::RecordSize + position;
        if (!IsAttributeByte(position) && a[at] != b[at]) positions.push_back(position);
    }
    return positions;
}

std::vector<std::string> Numbers(const std::vector<int>& values) {
    std::vector<std::string> numbers;
    for (int value : values) numbers.push_back(std::to_string(value));
    return numbers;
}

// Only changed members appear, so a record that differs in other bytes alone gives "{}".
std::string JsonChanges(const RecordDifference& record) {
    std::vector<std::string> members;
    if (record.Before.Name != record.After.Name)
        members.push_back("\"name\": {\"from\": " + JsonString(ToTerminal(record.Before.Name)) +
                          ", \"to\": " + JsonString(ToTerminal(record.After.Name)) + "}");
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        if (record.Before.Values[i] != record.After.Values[i])
            members.push_back("\"" + std::string(roster::Attributes[i].Alias) + "\": {\"from\": " +
                              std::to_string(record.Before.Values[i]) + ", \"to\": " +
                              std::to_string(record.After.Values[i]) + "}");
    return "{" + Join(members) + "}";
}

}  // namespace

// Records are paired by position without a check, so after must hold at least as many as before,
// in the same order. A changed name alone gives no line, and a line carries the name from before.
std::vector<std::string> ValueChanges(const std::vector<RosterRecord>& before,
                                      const std::vector<RosterRecord>& after) {
    std::vector<std::string> lines;
    for (size_t r = 0; r < before.size(); ++r) {
        std::vector<std::string> items = ValueItems(before[r], after[r]);
        if (!items.empty()) lines.push_back(RecordLine(before[r], items));
    }
    return lines;
}

RosterDifference CompareRosters(RosterFile& a, RosterFile& b) {
    // The views point into the images held by a and b, so neither roster may be written while they
    // are in use.
    const std::string_view aBytes = a.Bytes();
    const std::string_view bBytes = b.Bytes();
    RosterDifference difference;
    for (size_t r = 0; r < a.Records().size(); ++r) {
        const RosterRecord& before = a.Records()[r];
        const RosterRecord& after = b.Records()[r];
        // The names are compared as CP932 bytes, and the result decides whether OtherBytes skips
        // the name field, so that a renamed record does not list its name bytes a second time.
        RecordDifference record{before, after, OtherBytes(aBytes, bBytes, before.Index, before.Name != after.Name)};
        if (before.Name != after.Name || before.Values != after.Values || !record.OtherBytes.empty())
            difference.Records.push_back(std::move(record));
    }
    // Data after the records is compared only for equal lengths, so Lengths and
    // TrailingDataDiffers are never both set. A file of exactly FileSize bytes gives an empty view
    // here; substr would throw for a shorter one.
    if (aBytes.size() != bBytes.size()) difference.Lengths = {aBytes.size(), bBytes.size()};
    else difference.TrailingDataDiffers = aBytes.substr(roster::FileSize) != bBytes.substr(roster::FileSize);
    return difference;
}

std::vector<std::string> DifferenceLines(const RosterDifference& difference, const std::string& a,
                                         const std::string& b) {
    std::vector<std::string> lines;
    for (const RecordDifference& record : difference.Records) {
        std::vector<std::string> items;
        if (record.Before.Name != record.After.Name)
            items.push_back(ShownCaption(kNameCaption) + " \"" + ShownName(record.Before.Name) + "\" -> \"" +
                            ShownName(record.After.Name) + "\"");
        // The temporary list lives until the loop ends, so its strings can be moved out.
        for (std::string& item : ValueItems(record.Before, record.After)) items.push_back(std::move(item));
        if (!record.OtherBytes.empty()) items.push_back("other bytes at " + Join(Numbers(record.OtherBytes)));
        // The line is headed by the old name, so a renamed record is listed under the name it had
        // in a.
        lines.push_back(RecordLine(record.Before, items));
    }
    if (difference.Lengths)
        lines.push_back("length: " + a + " has " + std::to_string(difference.Lengths->first) + " bytes, " + b +
                        " has " + std::to_string(difference.Lengths->second));
    if (difference.TrailingDataDiffers) lines.push_back("the data after the last record differs");
    return lines;
}

std::string DifferenceJson(const RosterDifference& difference, const std::string& a, const std::string& b) {
    std::vector<std::string> records;
    for (const RecordDifference& record : difference.Records)
        records.push_back("    {\"index\": " + std::to_string(record.Before.Index) + ", \"name\": " +
                          JsonString(ToTerminal(record.Before.Name)) + ", \"changes\": " + JsonChanges(record) +
                          ", \"other_bytes\": [" + Join(Numbers(record.OtherBytes)) + "]}");
    // The member is always written, as null for equal lengths, so the object keeps the same keys
    // whatever differs.
    const std::string lengths = difference.Lengths ? "{\"a\": " + std::to_string(difference.Lengths->first) +
                                                         ", \"b\": " + std::to_string(difference.Lengths->second) + "}"
                                                   : "null";
    // With no records the array closes at once as "[]"; otherwise each record takes its own line.
    return "{\n  \"a\": " + JsonString(a) + ",\n  \"b\": " + JsonString(b) + ",\n  \"identical\": " +
           (difference.Identical() ? "true" : "false") + ",\n  \"records\": [" +
           (records.empty() ? "" : "\n" + Join(records, ",\n") + "\n  ") + "],\n  \"lengths\": " + lengths +
           ",\n  \"trailing_data_differs\": " + (difference.TrailingDataDiffers ? "true" : "false") + "\n}\n";
}

}  // namespace cli
