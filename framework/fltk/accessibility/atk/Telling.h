#pragma once
// The order in which the desktop is told what a batch of the program's
// events changed, as screen readers expect it from GTK's and Qt's bridges:
// names, texts and states first; then the focus lost and the windows left;
// the windows shown; the window activated; the focus gained; and only then
// the caret and the selection of the text that has the focus. A reader
// that hears the caret before the focus speaks the text and never the
// field's label and role.
#include <vector>

#include "framework/fltk/accessibility/AccessibilityPlugin.h"

namespace fw::accessibility::atk {

enum class Tell {
    Name,
    Text,           // what was removed and inserted
    States,         // all but the focus and the activation
    Picked,         // a list's picked item
    FocusLost,
    Deactivated,    // a window lost the keyboard
    WindowShown,
    Activated,      // a window has the keyboard
    FocusGained,
    Caret,
    TextSelection,  // the selected part of a text, not a moved caret alone
};

struct Told {
    Tell What;
    NodeId Node;
    bool operator==(const Told&) const = default;
};

// A node as the desktop was last told of it, and as it is now.
struct NodeChange {
    NodeId Node = 0;
    NodeView Before;
    NodeView After;
    bool PickChanged = false;
};

// shown: the windows the desktop has not been told of yet.
std::vector<Told> Telling(const std::vector<NodeChange>& changes, const std::vector<NodeId>& shown);

// The view of a node the desktop has not been told of: as it is, but
// neither focused nor active yet, so that both are told when they are so.
NodeView Untold(NodeView view);

}  // namespace fw::accessibility::atk
