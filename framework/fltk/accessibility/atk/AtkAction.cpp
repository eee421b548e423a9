// AtkAction: a button's click, and the click on a list's item that picks it.
#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

gint OneAction(AtkAction*) { return 1; }
const gchar* ClickName(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }

// TRUE means that the request was passed on, not that the click has happened: the program does it
// from its loop after this call has returned.
gboolean PressButton(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    Source().Press(IdOf(action));
    return TRUE;
}

gboolean PickThisItem(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    // The pick is sent to the list's node with the item's index, the form in which the tree takes
    // it.
    Source().Pick(AsItem(action)->List, AsItem(action)->Index);
    return TRUE;
}

}  // namespace

void ButtonActionInit(AtkActionIface* iface, gpointer) {
    iface->get_n_actions = OneAction;
    iface->get_name = ClickName;
    iface->do_action = PressButton;
}

void ItemActionInit(AtkActionIface* iface, gpointer) {
    iface->get_n_actions = OneAction;
    iface->get_name = ClickName;
    iface->do_action = PickThisItem;
}

}  // namespace fw::accessibility::atk
