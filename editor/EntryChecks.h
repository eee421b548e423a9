#pragma once
// The checks made when the focus leaves an entry field: each handler keeps
// its fields within 0 to its maximum.
#include <array>

#include "framework/Edit.h"

namespace entry_checks {

struct EntryCheck {
    const char* Handler;
    int Maximum;
};

// Edit4Exit serves both Edit4 and Edit5.
constexpr std::array<EntryCheck, 6> Checks{{
    {"Edit1Exit", 100},
    {"Edit2Exit", 255},
    {"Edit3Exit", 16},
    {"Edit4Exit", 16},
    {"Edit7Exit", 50},
    {"Edit8Exit", 50},
}};

// "値が無効です。有効値は（0～maximum）です。"
fw::String RangeMessage(int maximum);

// Refuses a value of field outside 0 to maximum: shows the range message
// and resets the field to "0". An accepted text stays exactly as typed; a
// text that is not an integer throws the conversion error.
void CheckEntry(fw::Edit& field, int maximum);

}  // namespace entry_checks
