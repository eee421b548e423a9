#pragma once
// The ATK objects of the program's nodes: one per node, of a type with the
// interfaces its role has (a button's action, a field's text, a list's
// selection and items), answering from the program's Tree.
#include <atk/atk.h>

#include <map>
#include <string>

#include "framework/fltk/accessibility/AccessibilityPlugin.h"

namespace fw::accessibility::atk {

class Nodes {
public:
    explicit Nodes(Tree& tree);

    Tree& Source() { return tree_; }
    AtkObject* Root() const { return root_; }

    // The node's object, made on first use; nullptr for a node gone.
    AtkObject* ObjectOf(NodeId node);
    // The node's object if it has one already.
    AtkObject* Known(NodeId node) const;
    // The object of an item of a list.
    AtkObject* ItemOf(NodeId list, int index);
    // Forgets the object of a node gone (it turns defunct).
    void Drop(NodeId node);
    const std::map<NodeId, AtkObject*>& Objects() const { return objects_; }

    // The windows as the desktop was last told of them.
    std::vector<NodeId> ShownWindows;

    // The node's view as the desktop was last told of it.
    NodeView& Last(NodeId node) { return last_[node]; }
    // The active window and the focus are to be told again.
    void ForgetWhatWasTold();

private:
    Tree& tree_;
    AtkObject* root_;
    std::map<NodeId, AtkObject*> objects_;
    std::map<std::pair<NodeId, int>, AtkObject*> items_;
    std::map<NodeId, NodeView> last_;
};

// The one set of nodes, for the objects' callbacks.
Nodes& TheNodes();
void SetNodes(Nodes* nodes);

AtkRole RoleOf(const NodeView& view);

}  // namespace fw::accessibility::atk
