#pragma once
// The warlord roster busyo.bin: 842 records of 32 bytes, no header. Each
// record holds a 12-byte name and seven one-byte attributes; every other
// byte is carried through untouched.
#include <array>
#include <string_view>

#include "framework/base/Text.h"

class TQovFileDump;

namespace roster {

constexpr int RecordSize = 32;
constexpr int RecordCount = 842;
constexpr int FileSize = RecordSize * RecordCount;
// The largest file taken for a roster. A real one is FileSize bytes with at
// most a little data after the last record; 1 MiB is nearly forty times
// that, yet keeps a load, its backup copy and its write small and quick.
constexpr int MaximumFileSize = 1 << 20;
constexpr int NameLength = 12;

struct Attribute {
    int RecordByte;
    const char* Caption;  // the main window's label
    const char* Alias;    // an ASCII name for the attribute
    const char* Field;    // the main window's entry field
    int Maximum;          // valid values are 0 to Maximum
};

// In the fixed order the entry fields are shown and written back.
constexpr std::array<Attribute, 7> Attributes{{
    {14, "年齢", "age", "Edit1", 100},
    {18, "棒録", "stipend", "Edit2", 255},
    {17, "忠誠度", "loyalty", "Edit3", 16},
    {15, "軍事", "military", "Edit4", 16},
    {16, "内政", "domestic", "Edit5", 16},
    {19, "兵士", "soldiers", "Edit7", 50},
    {20, "鉄砲", "firearms", "Edit8", 50},
}};

// The valid maximum of the attribute shown in the entry field named field.
constexpr int MaximumOf(std::string_view field) {
    for (const Attribute& attribute : Attributes)
        if (attribute.Field == field) return attribute.Maximum;
    throw "no entry field of that name";  // a compile-time error where used in a constant
}

// "値が無効です。有効値は（0～maximum）です。": the refusal of a value
// outside an attribute's range.
fw::String RangeMessage(int maximum);

// The name of record index: its 12 name bytes with every 0 byte left out.
fw::String RecordName(TQovFileDump& image, int index);

}  // namespace roster
