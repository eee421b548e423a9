/*
 * Turns attribute names and value texts into places in roster::Attributes and checked integers,
 * refusing bad input with a ToolError. ParseAssignments sends each argument through FindAttribute,
 * ConvertValue and CheckRange in that order. ConvertValue leaves the range alone, so that the CSV
 * import can compare a value with the stored one before deciding to check it.
 */
#include "cli/AttributeValues.h"

#include "cli/TerminalText.h"
#include "cli/ToolError.h"
#include "roster/RosterFormat.h"
#include "framework/base/Exception.h"

namespace cli {

int FindAttribute(const std::string& name) {
    // The match is exact, and captions are converted to terminal text first because name comes in
    // that form.
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        if (name == roster::Attributes[i].Alias || name == ToTerminal(roster::Attributes[i].Caption))
            return static_cast<int>(i);
    return -1;
}

int ConvertValue(const std::string& text) {
    // The window's conversion trims every byte up to a blank, so "40\0"
    // would read as 40; no entry field can hold a control character.
    if (HasControlCharacter(text)) throw ToolError("'" + Excerpt(text) + "' holds a control character");
    // No integer is this long: the window's message then quotes an excerpt,
    // whose "..." keeps it refused.
    const std::string shown = text.size() > kExcerptLength ? Excerpt(text) : text;
    try {
        // StrToInt works on the window's encoding, so the text is converted on the way in and its
        // message on the way out.
        return fw::StrToInt(FromTerminal(shown));
    } catch (const fw::ConversionError& failure) {
        throw ToolError(ToTerminal(failure.Message()));
    }
}

// attribute indexes the table unchecked, so a caller must rule out FindAttribute's -1 first. Both
// 0 and the maximum pass.
void CheckRange(int attribute, int value) {
    const int maximum = roster::Attributes[attribute].Maximum;
    if (value < 0 || value > maximum) throw ToolError(ToTerminal(roster::RangeMessage(maximum)));
}

namespace {

Assignment ParseAssignment(const std::string& argument) {
    // Only the first "=" splits: "age=4=0" leaves "4=0" as the value.
    const size_t equals = argument.find('=');
    if (equals == std::string::npos) throw ToolError("expected ATTR=VALUE");
    const int attribute = FindAttribute(argument.substr(0, equals));
    if (attribute < 0) throw ToolError("unknown attribute; the attributes are " + AttributeNames());
    const int value = ConvertValue(argument.substr(equals + 1));
    CheckRange(attribute, value);
    return {attribute, value};
}

}  // namespace

std::vector<Assignment> ParseAssignments(const std::vector<std::string>& arguments) {
    std::vector<Assignment> assignments;
    for (const std::string& argument : arguments) {
        try {
            assignments.push_back(ParseAssignment(argument));
            // Places are compared, not spellings, so "age=40" followed by "年齢=41" is refused. The
            // bound leaves out the new entry itself.
            for (size_t i = 0; i + 1 < assignments.size(); ++i)
                if (assignments[i].Attribute == assignments.back().Attribute)
                    throw ToolError("the attribute is already given");
        } catch (const ToolError& refusal) {
            throw ToolError(Excerpt(argument) + ": " + refusal.what());
        }
    }
    return assignments;
}

std::string AttributeNames() {
    std::string names;
    for (const roster::Attribute& attribute : roster::Attributes)
        names += (names.empty() ? "" : ", ") + ShownCaption(attribute.Caption) + " (" + attribute.Alias + ")";
    return names;
}

}  // namespace cli
