#include "editor/EntryChecks.h"

#include "framework/Application.h"

namespace entry_checks {

fw::String RangeMessage(int maximum) {
    return "値が無効です。有効値は（0～" + fw::IntToStr(maximum) + "）です。";
}

void CheckEntry(fw::Edit& field, int maximum) {
    int value = fw::StrToInt(field.Text());
    if (value >= 0 && value <= maximum) return;
    fw::App().MessageBox(RangeMessage(maximum), "入力確認", fw::MessageIcon::Information,
                         fw::MessageButtons::Ok);
    field.SetText("0");
}

}  // namespace entry_checks
