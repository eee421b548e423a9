/*
 * Compares the before and after views of each changed node and lists what to tell, without telling
 * it itself. Telling walks the changes once per pass, and Changed decides whether a kind applies
 * to a node. The result is thus ordered by pass, then by node, then by kind within the pass. A
 * node's view put through Untold and used as Before makes a present focus or activation count as
 * gained.
 */
#include "framework/fltk/accessibility/atk/Telling.h"

#include <initializer_list>

namespace fw::accessibility::atk {

namespace {

bool SameSelection(const NodeView& a, const NodeView& b) {
    bool aEmpty = a.SelectionStart == a.SelectionEnd, bEmpty = b.SelectionStart == b.SelectionEnd;
    // Two empty selections are equal wherever they lie: 3..3 against 5..5 is no change, but 3..3
    // against 3..5 is.
    if (aEmpty || bEmpty) return aEmpty == bEmpty;
    return a.SelectionStart == b.SelectionStart && a.SelectionEnd == b.SelectionEnd;
}

bool Changed(Tell what, const NodeChange& change) {
    const NodeView &before = change.Before, &after = change.After;
    switch (what) {
    case Tell::Name: return before.Name != after.Name;
    // A node without text now yields no text, caret or selection notice, whatever its old view
    // held.
    case Tell::Text: return after.HasText && before.Text != after.Text;
    case Tell::States:
        return before.States.Enabled != after.States.Enabled || before.States.Showing != after.States.Showing ||
               before.States.Focusable != after.States.Focusable || before.Editable != after.Editable ||
               before.Modal != after.Modal;
    case Tell::Picked: return change.PickChanged;
    case Tell::FocusLost: return before.States.Focused && !after.States.Focused;
    case Tell::Deactivated: return before.Active && !after.Active;
    // Comes from Telling's shown list, as no pair of views can reveal it.
    case Tell::WindowShown: return false;
    case Tell::Activated: return !before.Active && after.Active;
    case Tell::FocusGained: return !before.States.Focused && after.States.Focused;
    case Tell::Caret: return after.HasText && before.Caret != after.Caret;
    case Tell::TextSelection: return after.HasText && !SameSelection(before, after);
    }
    return false;
}

}  // namespace

std::vector<Told> Telling(const std::vector<NodeChange>& changes, const std::vector<NodeId>& shown) {
    std::vector<Told> told;
    auto each = [&](std::initializer_list<Tell> steps) {
        for (const NodeChange& change : changes)
            for (Tell what : steps)
                if (Changed(what, change)) told.push_back({what, change.Node});
    };
    each({Tell::Name, Tell::Text, Tell::States, Tell::Picked});
    // A pass of its own: when focus moves from node 2 to node 1, node 2's loss still precedes node
    // 1's gain, whichever comes first in changes.
    each({Tell::FocusLost});
    each({Tell::Deactivated});
    for (NodeId window : shown) told.push_back({Tell::WindowShown, window});
    each({Tell::Activated});
    each({Tell::FocusGained});
    each({Tell::Caret, Tell::TextSelection});
    return told;
}

NodeView Untold(NodeView view) {
    view.States.Focused = false;
    view.Active = false;
    return view;
}

}  // namespace fw::accessibility::atk
