#pragma once
// Between the program and its accessibility plugin (a library loaded only
// when the desktop's accessibility is on). The plugin sees the windows as
// a tree of nodes that the program describes (Tree) and tells the desktop
// what changed (Bridge); it touches neither FLTK nor the models itself, so
// that it shares no library state with the program. Texts are UTF-8;
// offsets into them count bytes in a NodeView, characters in an action.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/AccessibleRole.h"

namespace fw::accessibility {

// A widget of ours; 0 is none. An id is never given to another widget.
using NodeId = std::uint64_t;

struct NodeView {
    accessible::Role Kind = accessible::Role::Panel;
    std::string Name;
    NodeId LabelledBy = 0;
    accessible::States States;
    bool Active = false;     // a window: it has the keyboard
    bool Modal = false;      // a window
    bool HasText = false;    // Text, Caret and Selection mean something
    bool Editable = false;
    std::string Text;
    int Caret = 0;
    int SelectionStart = 0;  // equal to SelectionEnd: nothing selected
    int SelectionEnd = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;  // on the screen
};

// The program's side.
class Tree {
public:
    virtual ~Tree() = default;
    // The top-level windows shown, popups left out.
    virtual std::vector<NodeId> Windows() = 0;
    virtual std::vector<NodeId> Children(NodeId node) = 0;
    // 0 for a window.
    virtual NodeId Parent(NodeId node) = 0;
    // False when the node is gone.
    virtual bool View(NodeId node, NodeView& view) = 0;
    // A list's items (valid until the program next runs) and the picked
    // one (-1: none).
    virtual const std::vector<std::string>& Items(NodeId node) = 0;
    virtual int SelectedItem(NodeId node) = 0;

    // What a person does, done from the program's loop after the call has
    // returned (an action may run a modal window), through the same doors
    // as the mouse and the keys.
    virtual void Press(NodeId node) = 0;
    virtual void Pick(NodeId node, int item) = 0;
    // The characters from start to end (-1: the end) replaced by text, in
    // the text the field has when it is done.
    virtual void Replace(NodeId node, int start, int end, const std::string& text) = 0;
    virtual void Focus(NodeId node) = 0;
    // The caret at end, start..end selected (bytes); at once.
    virtual void Select(NodeId node, int start, int end) = 0;
};

// A file descriptor the bridge waits on.
struct Wait {
    int Fd = -1;
    bool Read = false;
    bool Write = false;
};

// The plugin's side.
class Bridge {
public:
    virtual ~Bridge() = default;
    // The program handled events: tell the desktop what changed since.
    virtual void Refresh() = 0;
    // Runs what is due in the bridge's own loop; fills what it waits for
    // next and how long at most (-1: no limit), in milliseconds.
    virtual void Dispatch(std::vector<Wait>& waits, int& timeoutMs) = 0;
};

// The plugin's one exported function: nullptr when the desktop's
// accessibility is off.
using StartFunction = Bridge* (*)(Tree& tree);
constexpr const char* StartSymbol = "vokta_accessibility_start";

}  // namespace fw::accessibility
