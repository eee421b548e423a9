/*
 * Guards the range of a numeric entry field; the conversion comes first, so text that is no
 * integer throws before any message or reset.
 */
#include "editor/EntryChecks.h"

#include "framework/ui/Application.h"
#include "framework/base/Translation.h"

namespace entry_checks {

void CheckEntry(fw::Edit& field, int maximum) {
    int value = fw::StrToInt(field.Text());
    if (value >= 0 && value <= maximum) return;
    fw::App().MessageBox(roster::RangeMessage(maximum), fw::Translate("入力確認"), fw::MessageIcon::Information,
                         fw::MessageButtons::Ok);
    field.SetText("0");
}

}  // namespace entry_checks
