#pragma once
// Attribute names and values as the command line and CSV files give them:
// attributes by caption ("年齢") or ASCII alias ("age"); values converted
// and range-checked as the window's entry fields are, with its messages.
#include <string>
#include <vector>

namespace cli {

// The attribute's place in roster::Attributes, or -1 for an unknown name.
int FindAttribute(const std::string& name);

// The window's integer conversion of text; throws ToolError with its message
// ("'%s' は整数ではありません", quoting at most an excerpt), and for a text
// holding a control character.
int ConvertValue(const std::string& text);

// Throws ToolError with the window's range message when value lies outside
// the attribute's range.
void CheckRange(int attribute, int value);

struct Assignment {
    int Attribute;  // place in roster::Attributes
    int Value;      // within the attribute's range
};

// "ATTR=VALUE" arguments, converted and checked; throws ToolError naming the
// argument for an unknown attribute, a value refused, a missing "=" or an
// attribute given twice.
std::vector<Assignment> ParseAssignments(const std::vector<std::string>& arguments);

// The captions and aliases, for help texts: "年齢 (age), 棒録 (stipend), ...".
std::string AttributeNames();

}  // namespace cli
