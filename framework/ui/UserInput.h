#pragma once
// The one door through which user actions enter the models. The widgetset
// calls these for a person; headless tests call the very same functions.
// Actions on a control that is disabled or hidden do nothing, and so do
// actions on a window behind a modal one (a box, a dialog, a modal form).
#include "framework/base/Text.h"

namespace fw {

class Button;
class ComboBox;
class Control;
class Edit;
class Form;
struct Drop;
struct Rect;

namespace user {

// Moves the focus to control (the leaving control's OnExit runs first);
// false when it did not move.
bool Focus(Control& control);
// A mouse press on control moves the focus there first. False when the
// press is lost: the focus did not move (the leaving control's OnExit
// raised), or moving it brought up a modal box, which took the rest of the
// gesture, as on Windows. A press on a control that takes no focus, or on
// the one that has it, goes on.
bool Press(Control& control);
// Moves the focus to the next (or previous) control in keyboard order.
void Tab(Form& form, bool forward);
// The user changed the field's text to text (typing, pasting, deleting).
void Type(Edit& edit, const String& text);
// The undo key in a field.
void UndoKey(Edit& edit);
// The user picked item index of the list; lost as a press is.
void Pick(ComboBox& list, int index);
void Click(Button& button);
// The frame's close box.
void CloseBox(Form& form);
// The user dropped something on the window (from a file manager).
void DropOn(Form& form, const Drop& drop);
// The user moved or resized the window by its frame; bounds is the new
// outer box. Raises no event: the form keeps it for its placement.
void FrameMoved(Form& form, const Rect& bounds);

}  // namespace user
}  // namespace fw
