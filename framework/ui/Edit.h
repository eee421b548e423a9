#pragma once
// A one-line entry field with the one-step undo memory of an edit control:
// it remembers its text as it was before the user's last change.
#include "framework/ui/Control.h"

namespace fw {

class Edit : public Control {
public:
    explicit Edit(Component* owner);

    // A program write: a different text empties the undo memory; the same
    // text changes nothing.
    void SetText(const String& text) override;

    // Swaps the text with the remembered one; nothing when memory is empty.
    void Undo();

    // For the user-input door only: the user changed the text, also to the
    // text it had (typed over itself). Typing that goes on without the
    // focus leaving counts as one change.
    void UserChange(const String& text);
    // For the user-input door only: the focus left the field.
    void EndUserChange() { typing_ = false; }

private:
    String undoText_;
    bool hasUndo_ = false;
    bool typing_ = false;
};

}  // namespace fw
