// The order in which the accessibility plugin tells the desktop what a
// batch of events changed: the focus and the window's activation before
// the caret, a window's creation before its activation.
#include <gtest/gtest.h>

#include "framework/fltk/accessibility/atk/Telling.h"

using fw::accessibility::NodeView;
using fw::accessibility::atk::NodeChange;
using fw::accessibility::atk::Tell;
using fw::accessibility::atk::Telling;
using fw::accessibility::atk::Told;
using fw::accessibility::atk::Untold;

namespace {

// Unscoped, with NodeId as the underlying type, so the names go into the NodeId lists below
// without a cast.
enum : fw::accessibility::NodeId { Main = 1, Age = 2, Stipend = 3, Alert = 4, Ok = 5 };

// Only Active varies, not States, so a window that gains or loses activation is expected to give
// no States entry.
NodeView Window(bool active) {
    NodeView view;
    view.Kind = fw::accessible::Role::Frame;
    view.States = {true, false, false, true};
    view.Active = active;
    return view;
}

// The selection runs from selectionStart to the caret. With the default start of 0 everything
// before the caret is selected: Field("119", 3, true) selects all three characters. Passing the
// caret's own position, as in Field("300", 3, true, 3), selects nothing.
NodeView Field(const char* text, int caret, bool focused, int selectionStart = 0) {
    NodeView view;
    view.Kind = fw::accessible::Role::Text;
    view.States = {true, true, focused, true};
    view.HasText = view.Editable = true;
    view.Text = text;
    view.Caret = caret;
    view.SelectionStart = selectionStart;
    view.SelectionEnd = caret;
    return view;
}

// Sets no text or caret, so a focused button adds a FocusGained but no Caret entry to what is
// expected.
NodeView Button(bool focused) {
    NodeView view;
    view.Kind = fw::accessible::Role::PushButton;
    view.States = {true, true, focused, true};
    return view;
}

// A change is a node, its view before and its view after: in the Tab case Age goes from focused to
// unfocused, hence FocusLost. Shown lists the windows expected as WindowShown.
struct Case {
    const char* What;
    std::vector<NodeChange> Changes;
    std::vector<fw::accessibility::NodeId> Shown;
    std::vector<Told> Expected;
};

// The expected order goes by kind of news, not by the order of the changes. In the alert case
// Main's change comes first in the batch, yet Age's FocusLost precedes Main's Deactivated. When a
// character is typed, the selection moves from 1..1 to 2..2 but is empty both times, so no
// TextSelection is expected.
TEST(Telling, FocusAndActivationComeBeforeTheCaretAndWindowsBeforeTheirActivation) {
    const Case cases[] = {
        {"Tab from 年齢 onto 棒録, its text selected",
         {{Age, Field("15", 2, true), Field("15", 2, false)}, {Stipend, Field("119", 0, false), Field("119", 3, true)}},
         {},
         {{Tell::FocusLost, Age}, {Tell::FocusGained, Stipend}, {Tell::Caret, Stipend}, {Tell::TextSelection, Stipend}}},
        {"the alert comes up over the main window",
         {{Main, Window(true), Window(false)},
          {Age, Field("300", 3, true, 3), Field("300", 3, false, 3)},
          {Alert, Untold(Window(true)), Window(true)},
          {Ok, Untold(Button(true)), Button(true)}},
         {Alert},
         {{Tell::FocusLost, Age}, {Tell::Deactivated, Main}, {Tell::WindowShown, Alert}, {Tell::Activated, Alert},
          {Tell::FocusGained, Ok}}},
        {"the alert answered: the field reset to 0 and the focus back in it",
         {{Main, Window(false), Window(true)}, {Age, Field("300", 3, false, 3), Field("0", 1, true)}},
         {},
         {{Tell::Text, Age}, {Tell::Activated, Main}, {Tell::FocusGained, Age}, {Tell::Caret, Age},
          {Tell::TextSelection, Age}}},
        {"a character typed: the caret moves, nothing is selected",
         {{Age, Field("3", 1, true, 1), Field("30", 2, true, 2)}},
         {},
         {{Tell::Text, Age}, {Tell::Caret, Age}}},
        {"a field enabled by a load", {{Age, Field("0", 0, false, 0), [] {
                                            NodeView view = Field("0", 0, false, 0);
                                            view.States.Enabled = false;
                                            return view;
                                        }()}},
         {},
         {{Tell::States, Age}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        // Compares whole lists, so an extra, missing or misplaced entry fails the case; the loop
        // then goes on, and the trace names the case that failed.
        EXPECT_EQ(Telling(test.Changes, test.Shown), test.Expected);
    }
}

}  // namespace
