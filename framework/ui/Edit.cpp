#include "framework/ui/Edit.h"

namespace fw {

Edit::Edit(Component* owner) : Control(owner) { SetTabOrder(0); }

void Edit::SetText(const String& text) {
    if (text == Text()) return;
    hasUndo_ = false;
    typing_ = false;
    Control::SetText(text);
}

void Edit::Undo() {
    typing_ = false;
    if (!hasUndo_) return;
    String current = Text();
    Control::SetText(undoText_);
    undoText_ = current;
}

// Typing the text shown over itself is a change too: the memory then holds
// that same text, as the edit control's does.
void Edit::UserChange(const String& text) {
    if (!typing_) {
        undoText_ = Text();
        hasUndo_ = true;
        typing_ = true;
    }
    Control::SetText(text);
}

}  // namespace fw
