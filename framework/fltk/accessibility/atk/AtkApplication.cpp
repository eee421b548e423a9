// The AtkObject of the application: the root, whose children are the
// windows shown.
#include <vector>

#include "framework/fltk/accessibility/atk/AtkNodes.h"
#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

const gchar* RootName(AtkObject*) { return "vokta"; }
AtkRole RootRole(AtkObject*) { return ATK_ROLE_APPLICATION; }
AtkObject* RootParent(AtkObject*) { return nullptr; }
// -1 goes with the null parent above: the root is nobody's child.
gint RootIndex(AtkObject*) { return -1; }
// Counts the list that the bridge updates, not the program's windows at this moment, so that the
// count and the indexes fit the positions sent with children-changed.
gint WindowCount(AtkObject*) { return static_cast<gint>(TheNodes().ShownWindows.size()); }

AtkObject* WindowAt(AtkObject*, gint index) {
    const std::vector<NodeId>& windows = TheNodes().ShownWindows;
    if (index < 0 || index >= static_cast<gint>(windows.size())) return nullptr;
    AtkObject* window = TheNodes().ObjectOf(windows[index]);
    // ATK has the caller of ref_child release what it gets, so a reference is added for it;
    // without that, the release would take away one that belongs to somebody else.
    return window ? ATK_OBJECT(g_object_ref(window)) : nullptr;
}

}  // namespace

void RootClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = RootName;
    atk->get_role = RootRole;
    atk->get_parent = RootParent;
    atk->get_index_in_parent = RootIndex;
    atk->get_n_children = WindowCount;
    atk->ref_child = WindowAt;
}

}  // namespace fw::accessibility::atk
