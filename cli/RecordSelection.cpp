#include "cli/RecordSelection.h"

#include <algorithm>
#include <optional>

#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

// The value of a text of decimal digits only, or nothing. Values past the
// roster stop growing, so that any such text is refused as out of range.
std::optional<int> DecimalNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min(value * 10 + (c - '0'), roster::RecordCount * 10);
    }
    return value;
}

// The index, or ToolError quoting the digits as typed: a value past the
// roster has stopped growing and no longer says what was given.
int CheckedIndex(int index, const std::string& typed) {
    if (index >= roster::RecordCount)
        throw ToolError("record " + Excerpt(typed) + " does not exist: the roster holds records 0 to " +
                        std::to_string(roster::RecordCount - 1));
    return index;
}

// "A-B" with both ends decimal, or nothing.
std::optional<std::vector<int>> Range(const std::string& selector) {
    const size_t dash = selector.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::string lastTyped = selector.substr(dash + 1);
    const std::optional<int> first = DecimalNumber(selector.substr(0, dash));
    const std::optional<int> last = DecimalNumber(lastTyped);
    if (!first || !last) return std::nullopt;
    if (*first > *last) throw ToolError("the range " + Excerpt(selector) + " runs backwards");
    CheckedIndex(*last, lastTyped);
    std::vector<int> indices;
    for (int index = *first; index <= *last; ++index) indices.push_back(index);
    return indices;
}

int RecordNamed(const std::string& name, const std::vector<RosterRecord>& records) {
    std::vector<int> matches;
    for (const RosterRecord& record : records)
        if (ShownName(record.Name) == name) matches.push_back(record.Index);
    if (matches.empty()) throw ToolError("no record is named \"" + Excerpt(name) + "\"");
    if (matches.size() > 1) {
        std::string indices;
        for (int index : matches) indices += (indices.empty() ? "" : ", ") + std::to_string(index);
        throw ToolError("several records are named \"" + Excerpt(name) + "\": " + indices + "; give an index");
    }
    return matches.front();
}

}  // namespace

int RecordIndex(const std::string& text) {
    std::optional<int> index = DecimalNumber(text);
    if (!index) throw ToolError(Excerpt(text) + " is not a record index");
    return CheckedIndex(*index, text);
}

std::vector<int> SelectRecords(const std::string& selector, const std::vector<RosterRecord>& records) {
    if (selector == "all") {
        std::vector<int> indices;
        for (const RosterRecord& record : records) indices.push_back(record.Index);
        return indices;
    }
    if (std::optional<std::vector<int>> range = Range(selector)) return *range;
    return {SelectOneRecord(selector, records)};
}

int SelectOneRecord(const std::string& selector, const std::vector<RosterRecord>& records) {
    if (selector == "all" || Range(selector)) throw ToolError("give one record, by index or by name, not " + Excerpt(selector));
    if (std::optional<int> index = DecimalNumber(selector)) return CheckedIndex(*index, selector);
    return RecordNamed(selector, records);
}

}  // namespace cli
