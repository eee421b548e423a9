// AtkSelection of a list (its items, the picked one) and the AtkObject of
// its items.
#include <string>
#include <vector>

#include "framework/fltk/accessibility/atk/AtkNodes.h"
#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

gboolean PickItem(AtkSelection* selection, gint index) {
    Source().Pick(IdOf(selection), index);
    return TRUE;
}

AtkObject* PickedItem(AtkSelection* selection, gint index) {
    int picked = Source().SelectedItem(IdOf(selection));
    if (index != 0 || picked < 0) return nullptr;
    return ATK_OBJECT(g_object_ref(TheNodes().ItemOf(IdOf(selection), picked)));
}

gint PickedCount(AtkSelection* selection) { return Source().SelectedItem(IdOf(selection)) >= 0 ? 1 : 0; }

gboolean IsPicked(AtkSelection* selection, gint index) { return Source().SelectedItem(IdOf(selection)) == index; }

const gchar* ItemName(AtkObject* object) {
    const std::vector<std::string>& items = Source().Items(AsItem(object)->List);
    int index = AsItem(object)->Index;
    return Kept(object, "vokta-name", index < static_cast<int>(items.size()) ? items[index] : "");
}

AtkRole ItemRole(AtkObject*) { return ATK_ROLE_LIST_ITEM; }
AtkObject* ItemParent(AtkObject* object) { return TheNodes().ObjectOf(AsItem(object)->List); }
gint ItemIndex(AtkObject* object) { return AsItem(object)->Index; }
gint NoChildren(AtkObject*) { return 0; }

AtkStateSet* ItemStates(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_SELECTABLE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(states, state);
    if (Source().SelectedItem(AsItem(object)->List) == AsItem(object)->Index)
        atk_state_set_add_state(states, ATK_STATE_SELECTED);
    return states;
}

}  // namespace

void SelectionInit(AtkSelectionIface* iface, gpointer) {
    iface->add_selection = PickItem;
    iface->ref_selection = PickedItem;
    iface->get_selection_count = PickedCount;
    iface->is_child_selected = IsPicked;
}

void ItemClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = ItemName;
    atk->get_role = ItemRole;
    atk->get_parent = ItemParent;
    atk->get_index_in_parent = ItemIndex;
    atk->get_n_children = NoChildren;
    atk->ref_state_set = ItemStates;
}

}  // namespace fw::accessibility::atk
