// The AtkObject methods of a node: name, role, place in the tree, states
// and the labelling relations, read from the program's Tree.
#include <algorithm>
#include <vector>

#include "framework/fltk/accessibility/atk/AtkNodes.h"
#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

using accessible::Role;

const gchar* NodeName(AtkObject* object) {
    NodeView view;
    return ViewOf(object, view) ? Kept(object, "vokta-name", view.Name) : "";
}

AtkRole NodeRole(AtkObject* object) {
    NodeView view;
    return ViewOf(object, view) ? RoleOf(view) : ATK_ROLE_INVALID;
}

AtkObject* NodeParent(AtkObject* object) {
    NodeId parent = Source().Parent(IdOf(object));
    return parent ? TheNodes().ObjectOf(parent) : TheNodes().Root();
}

bool IsList(AtkObject* object) {
    NodeView view;
    return ViewOf(object, view) && (view.Kind == Role::ComboBox || view.Kind == Role::List);
}

gint NodeChildCount(AtkObject* object) {
    if (IsList(object)) return static_cast<gint>(Source().Items(IdOf(object)).size());
    return static_cast<gint>(Source().Children(IdOf(object)).size());
}

AtkObject* NodeChild(AtkObject* object, gint index) {
    AtkObject* child = nullptr;
    if (IsList(object)) {
        if (index >= 0 && index < NodeChildCount(object)) child = TheNodes().ItemOf(IdOf(object), index);
    } else {
        std::vector<NodeId> children = Source().Children(IdOf(object));
        if (index >= 0 && index < static_cast<gint>(children.size())) child = TheNodes().ObjectOf(children[index]);
    }
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint NodeIndex(AtkObject* object) {
    NodeId parent = Source().Parent(IdOf(object));
    std::vector<NodeId> siblings = parent ? Source().Children(parent) : TheNodes().ShownWindows;
    auto at = std::find(siblings.begin(), siblings.end(), IdOf(object));
    return at == siblings.end() ? -1 : static_cast<gint>(at - siblings.begin());
}

AtkStateSet* NodeStates(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    NodeView view;
    if (!ViewOf(object, view)) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    for (AtkStateType state : StateTypesOf(view)) atk_state_set_add_state(states, state);
    return states;
}

void AddRelation(AtkRelationSet* set, AtkRelationType type, std::vector<AtkObject*> targets) {
    if (targets.empty()) return;
    AtkRelation* relation = atk_relation_new(targets.data(), static_cast<gint>(targets.size()), type);
    atk_relation_set_add(set, relation);
    g_object_unref(relation);
}

// Labelled by the node that names it; a label for the nodes it names.
AtkRelationSet* NodeRelations(AtkObject* object) {
    AtkRelationSet* set = atk_relation_set_new();
    NodeView view;
    if (!ViewOf(object, view)) return set;
    if (AtkObject* label = view.LabelledBy ? TheNodes().ObjectOf(view.LabelledBy) : nullptr)
        AddRelation(set, ATK_RELATION_LABELLED_BY, {label});
    if (view.Kind != Role::Label && view.Kind != Role::Panel) return set;
    std::vector<AtkObject*> named;
    NodeId parent = Source().Parent(IdOf(object));
    std::vector<NodeId> candidates = Source().Children(parent);
    if (view.Kind == Role::Panel) candidates = Source().Children(IdOf(object));
    for (NodeId candidate : candidates) {
        NodeView other;
        if (Source().View(candidate, other) && other.LabelledBy == IdOf(object))
            if (AtkObject* target = TheNodes().ObjectOf(candidate)) named.push_back(target);
    }
    AddRelation(set, ATK_RELATION_LABEL_FOR, named);
    return set;
}

}  // namespace

std::vector<AtkStateType> StateTypesOf(const NodeView& view) {
    std::vector<AtkStateType> states;
    auto add = [&](bool on, AtkStateType state) {
        if (on) states.push_back(state);
    };
    add(view.States.Enabled, ATK_STATE_ENABLED);
    add(view.States.Enabled, ATK_STATE_SENSITIVE);
    add(view.States.Focusable, ATK_STATE_FOCUSABLE);
    add(view.States.Focused, ATK_STATE_FOCUSED);
    add(view.States.Showing, ATK_STATE_VISIBLE);
    add(view.States.Showing, ATK_STATE_SHOWING);
    add(view.Editable && view.States.Enabled, ATK_STATE_EDITABLE);
    add(view.Editable, ATK_STATE_SINGLE_LINE);
    add(view.Active, ATK_STATE_ACTIVE);
    add(view.Modal, ATK_STATE_MODAL);
    return states;
}

void NodeClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = NodeName;
    atk->get_role = NodeRole;
    atk->get_parent = NodeParent;
    atk->get_n_children = NodeChildCount;
    atk->ref_child = NodeChild;
    atk->get_index_in_parent = NodeIndex;
    atk->ref_state_set = NodeStates;
    atk->ref_relation_set = NodeRelations;
}

}  // namespace fw::accessibility::atk
