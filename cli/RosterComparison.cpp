#include "cli/RosterComparison.h"

#include "cli/TerminalText.h"

namespace cli {

namespace {

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

std::vector<std::string> ValueItems(const RosterRecord& before, const RosterRecord& after) {
    std::vector<std::string> items;
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        if (before.Values[i] != after.Values[i])
            items.push_back(ToTerminal(roster::Attributes[i].Caption) + " " + std::to_string(before.Values[i]) +
                            " -> " + std::to_string(after.Values[i]));
    return items;
}

std::string RecordLine(const RosterRecord& record, const std::vector<std::string>& items) {
    return std::to_string(record.Index) + " " + ToTerminal(record.Name) + ": " + Join(items);
}

bool IsAttributeByte(int position) {
    for (const roster::Attribute& attribute : roster::Attributes)
        if (attribute.RecordByte == position) return true;
    return false;
}

// The positions inside record index of the other bytes that differ between
// the two files. Name bytes count here when the names read the same (their
// 0 bytes moved), and not when the names already differ.
std::string OtherBytesItem(const std::string& a, const std::string& b, int index, bool namesDiffer) {
    std::vector<std::string> positions;
    for (int position = namesDiffer ? roster::NameLength : 0; position < roster::RecordSize; ++position) {
        const size_t at = static_cast<size_t>(index) * roster::RecordSize + position;
        if (!IsAttributeByte(position) && a[at] != b[at]) positions.push_back(std::to_string(position));
    }
    return positions.empty() ? "" : "other bytes at " + Join(positions);
}

std::string TrailingDifference(RosterFile& a, const std::string& aBytes, RosterFile& b, const std::string& bBytes) {
    if (aBytes.size() != bBytes.size())
        return "length: " + ToTerminal(a.Path()) + " has " + std::to_string(aBytes.size()) + " bytes, " +
               ToTerminal(b.Path()) + " has " + std::to_string(bBytes.size());
    if (aBytes.compare(roster::FileSize, std::string::npos, bBytes, roster::FileSize) != 0)
        return "the data after the last record differs";
    return "";
}

}  // namespace

std::vector<std::string> ValueChanges(const std::vector<RosterRecord>& before,
                                      const std::vector<RosterRecord>& after) {
    std::vector<std::string> lines;
    for (size_t r = 0; r < before.size(); ++r) {
        std::vector<std::string> items = ValueItems(before[r], after[r]);
        if (!items.empty()) lines.push_back(RecordLine(before[r], items));
    }
    return lines;
}

std::vector<std::string> RosterDifferences(RosterFile& a, RosterFile& b) {
    const std::string aBytes = a.Bytes();
    const std::string bBytes = b.Bytes();
    std::vector<std::string> lines;
    for (size_t r = 0; r < a.Records().size(); ++r) {
        const RosterRecord& before = a.Records()[r];
        const RosterRecord& after = b.Records()[r];
        const bool namesDiffer = before.Name != after.Name;
        std::vector<std::string> items;
        if (namesDiffer)
            items.push_back(ToTerminal(kNameCaption) + " \"" + ToTerminal(before.Name) + "\" -> \"" +
                            ToTerminal(after.Name) + "\"");
        for (std::string& item : ValueItems(before, after)) items.push_back(std::move(item));
        std::string other = OtherBytesItem(aBytes, bBytes, before.Index, namesDiffer);
        if (!other.empty()) items.push_back(other);
        if (!items.empty()) lines.push_back(RecordLine(before, items));
    }
    if (std::string trailing = TrailingDifference(a, aBytes, b, bBytes); !trailing.empty()) lines.push_back(trailing);
    return lines;
}

}  // namespace cli
