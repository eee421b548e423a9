#pragma once
// The checks made when the focus leaves an entry field: each handler keeps
// its fields within 0 to its maximum.
#include <array>

#include "roster/RosterFormat.h"
#include "framework/ui/Edit.h"

namespace entry_checks {

struct EntryCheck {
    const char* Handler;
    int Maximum;
};

// Each range is the attribute's; Edit4Exit serves both Edit4 and Edit5.
constexpr std::array<EntryCheck, 6> Checks{{
    {"Edit1Exit", roster::MaximumOf("Edit1")},
    {"Edit2Exit", roster::MaximumOf("Edit2")},
    {"Edit3Exit", roster::MaximumOf("Edit3")},
    {"Edit4Exit", roster::MaximumOf("Edit4")},
    {"Edit7Exit", roster::MaximumOf("Edit7")},
    {"Edit8Exit", roster::MaximumOf("Edit8")},
}};
static_assert(roster::MaximumOf("Edit4") == roster::MaximumOf("Edit5"));

// Refuses a value of field outside 0 to maximum: shows the range message
// and resets the field to "0". An accepted text stays exactly as typed; a
// text that is not an integer throws the conversion error.
void CheckEntry(fw::Edit& field, int maximum);

}  // namespace entry_checks
