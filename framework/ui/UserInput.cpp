/*
 * Turns user actions into changes of the models and calls of their handlers. Most actions first
 * ask the application whether the form takes them; those on a field, list or button do so through
 * Focus, which must succeed before anything changes. Handlers are called through the application's
 * Dispatch.
 */
#include "framework/ui/UserInput.h"

#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"

namespace fw::user {

bool Focus(Control& control) {
    Form* form = control.ParentForm();
    if (!form || !App().TakesUserActions(form) || !control.Reachable() || !control.Focusable()) return false;
    return form->MoveFocus(control);
}

namespace {

// Moves the focus for a press, a click or a pick: the lost-click rule.
bool FocusForGesture(Control& control) {
    // Counted before the move and compared after it, so a box that has already closed again still
    // loses the gesture, even though the focus moved.
    int modalRuns = App().ModalRuns();
    return Focus(control) && App().ModalRuns() == modalRuns;
}

}  // namespace

bool Press(Control& control) {
    Form* form = control.ParentForm();
    if (!App().TakesUserActions(form)) return false;
    if (!control.Focusable() || (form && form->ActiveControl() == &control)) return true;
    return FocusForGesture(control);
}

void Tab(Form& form, bool forward) {
    if (Control* next = form.NextInTabOrder(form.ActiveControl(), forward)) Focus(*next);
}

void Type(Edit& edit, const String& text) {
    // Plain Focus, not FocusForGesture: a box shown during the move does not lose the text.
    if (!Focus(edit)) return;
    edit.UserChange(text);
}

void UndoKey(Edit& edit) {
    if (!Focus(edit)) return;
    edit.Undo();
}

void Pick(ComboBox& list, int index) {
    // The focus moves before the index is compared, so picking the current item still takes the
    // focus but raises no OnChange.
    if (!FocusForGesture(list) || index == list.ItemIndex()) return;
    list.SetItemIndex(index);
    if (list.OnChange) App().Dispatch([&] { list.OnChange(list); });
}

void Click(Button& button) {
    if (!FocusForGesture(button)) return;
    if (button.OnClick) App().Dispatch([&] { button.OnClick(button); });
}

void CloseBox(Form& form) {
    if (!App().TakesUserActions(&form)) return;
    App().Dispatch([&] { form.Close(); });
}

void DropOn(Form& form, const Drop& drop) {
    // No focus moves here, so the form's Enabled is checked directly.
    if (!form.OnDrop || !form.Enabled() || !App().TakesUserActions(&form)) return;
    App().Dispatch([&] { form.OnDrop(form, drop); });
}

void FrameMoved(Form& form, const Rect& bounds) { form.SetBounds(bounds); }

}  // namespace fw::user
