/*
 * Answers the accessibility bridge's questions about FLTK widgets and carries out its requests on
 * them. IdOf gives a widget its id at first sight and WidgetOf leads back from the id, with null
 * for a widget that is gone. A description comes from the widget's model if it has one, else from
 * its FLTK class, and ViewText then adds what an input field holds. Press, Pick, Replace and Focus
 * go through Later, which looks the widget up again when the loop runs the job, while Select acts
 * at once. Windows also clears out the entries of deleted widgets.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/accessibility/FltkAccessibleTree.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cctype>
#include <functional>

#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/ComboBoxPeer.h"
#include "framework/fltk/FormPeer.h"
#include "framework/fltk/MemoPeer.h"
#include "framework/fltk/MessageBoxWindow.h"
#include "framework/system/Encoding.h"
#include "framework/ui/AccessibleDescription.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/HtmlText.h"
#include "framework/ui/UserInput.h"
#include "framework/ui/Utf8Edit.h"

namespace fw::fltk {

using accessibility::NodeId;
using accessibility::NodeView;
using accessible::Role;

namespace {

// The peer whose widget (or, for a form, whose window) this is.
ControlPeerBase* ControlPeerOf(Fl_Widget* widget) {
    // The cast of a null widget gives null, which Items and SelectedItem rely on when they pass
    // the widget of a node that is gone.
    auto* link = dynamic_cast<PeerLink*>(widget);
    return link ? link->peer : nullptr;
}

FormPeer* FormPeerOf(Fl_Widget* widget) {
    auto* window = dynamic_cast<FormWindow*>(widget);
    return window ? window->peer : nullptr;
}

Control* ModelOf(Fl_Widget* widget) {
    if (ControlPeerBase* peer = ControlPeerOf(widget)) return &peer->Model();
    if (FormPeer* form = FormPeerOf(widget)) return &form->Model();
    return nullptr;
}

// The widget the model's naming control is drawn by.
Fl_Widget* WidgetOfModel(Fl_Widget* near, const Control* control) {
    // The search stays within the form that near stands on. A window without a form peer gives
    // null, which View turns into LabelledBy 0.
    if (!control) return nullptr;
    FormPeer* form = FormPeerOf(near->top_window());
    if (!form) return nullptr;
    if (control == &form->Model()) return form->Window();
    ControlPeerBase* peer = form->PeerOf(control);
    return peer ? peer->Widget() : nullptr;
}

bool OnFocusedWindow(Fl_Widget* widget) {
    Fl_Widget* focus = Fl::focus();
    return focus && focus->top_window() == widget->top_window();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void ViewModel(Control& control, Fl_Widget* widget, NodeView& view) {
    accessible::Description description = accessible::Describe(control);
    view.Kind = description.Kind;
    view.Name = Cp932ToUtf8(description.Name);
    view.States = accessible::StatesOf(control);
    // A model's focus counts only on the window that FLTK's focus is in, so a form in the
    // background reports no focused control.
    view.States.Focused = view.States.Focused && OnFocusedWindow(widget);
    if (auto* memo = dynamic_cast<MemoWidget*>(widget)) {
        view.HasText = true;
        view.Text = Joined(memo->Lines);
    } else if (view.Kind == Role::Drawing) {
        view.HasText = true;
        // The name doubles as the text, so that a reader can go through a drawing's words by
        // character.
        view.Text = view.Name;
    }
}

// A widget FLTK made without a model: the field or list named by the
// label placed right before it.
Fl_Widget* LabelBefore(Fl_Widget* widget) {
    Fl_Group* parent = widget->parent();
    if (!parent) return nullptr;
    // What counts is the order of the children, not their place on the screen: for child 3 only
    // child 2 is looked at, and child 0 has nothing before it.
    int index = parent->find(widget);
    if (index <= 0) return nullptr;
    Fl_Widget* before = parent->child(index - 1);
    return dynamic_cast<Fl_Box*>(before) && before->label() ? before : nullptr;
}

// A line of a list as it reads: without the formatting codes its format
// character starts (FLTK's "@b", "@C4", ...; "@." ends them).
std::string BrowserLine(Fl_Browser& browser, int line) {
    std::string text = browser.text(line) ? browser.text(line) : "";
    char format = browser.format_char();
    std::size_t at = 0;
    // Each round drops one code and the digits after it: "@b@C4Total" moves at from 0 to 2, then
    // to 5, and "Total" is left. "@." stops the stripping, so "@.@b" reads "@b". A format
    // character of 0 means that the list has no codes, and the line stays whole.
    while (format && at + 1 < text.size() && text[at] == format && text[at + 1] != format) {
        bool last = text[at + 1] == '.';
        at += 2;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        if (last) break;
    }
    return text.substr(at);
}

// An empty result also tells ViewWidget and View that a field or list has no name of its own, and
// they turn to the label before it.
std::string LabelText(Fl_Widget* widget) {
    if (auto* button = dynamic_cast<ClassicButton*>(widget)) return button->Text();
    const char* label = widget->label();
    // FLTK draws a label beginning with one "@" as a symbol.
    if (!label || (label[0] == '@' && label[1] != '@')) return "";
    return label;
}

// The order of the tests matters: windows, browsers and help views are FLTK groups too, so asking
// as_group() earlier would make panels of them. A message box is an alert even when it is modal.
Role WidgetRole(Fl_Widget* widget) {
    if (Fl_Window* window = widget->as_window())
        return IsMessageBoxWindow(window) ? Role::Alert : window->modal() ? Role::Dialog : Role::Frame;
    if (dynamic_cast<Fl_Button*>(widget)) return Role::PushButton;
    if (dynamic_cast<Fl_Input_*>(widget)) return Role::Text;
    if (dynamic_cast<Fl_Browser_*>(widget)) return Role::List;
    if (dynamic_cast<Fl_Help_View*>(widget)) return Role::Document;
    if (widget->as_group()) return Role::Panel;
    return Role::Label;
}

void ViewWidget(Fl_Widget* widget, NodeView& view) {
    view.Kind = WidgetRole(widget);
    view.Name = LabelText(widget);
    if (view.Kind == Role::Text || view.Kind == Role::List)
        if (Fl_Widget* label = LabelBefore(widget); label && view.Name.empty()) view.Name = LabelText(label);
    if (auto* page = dynamic_cast<Fl_Help_View*>(widget)) {
        view.Name = LabelText(widget->top_window());
        view.HasText = true;
        view.Text = HtmlText(page->value() ? page->value() : "");
    }
    // active_r and visible_r ask the parents as well, so a widget in a disabled or hidden group
    // counts as disabled or hidden itself.
    view.States.Enabled = widget->active_r() != 0;
    view.States.Showing = widget->visible_r() != 0;
    view.States.Focusable = widget->visible_focus() != 0 && view.Kind != Role::Label && view.Kind != Role::Panel;
    view.States.Focused = Fl::focus() == widget;
}

// Runs after ViewModel or ViewWidget, for widgets with and without a model alike, and replaces the
// text they may have set. It leaves the view alone when the widget is no input field.
void ViewText(Fl_Widget* widget, NodeView& view) {
    auto* input = dynamic_cast<Fl_Input_*>(widget);
    if (!input) return;
    view.HasText = true;
    view.Editable = !input->readonly() && input->type() != FL_NORMAL_OUTPUT;
    // Copied by length instead of up to a NUL byte, so that the byte offsets below fit the text.
    view.Text.assign(input->value(), static_cast<std::size_t>(input->size()));
    view.Caret = input->position();
    // The mark may lie on either side of the caret: caret 2 and mark 7 give the selection 2..7,
    // and so do caret 7 and mark 2.
    view.SelectionStart = std::min(input->position(), input->mark());
    view.SelectionEnd = std::max(input->position(), input->mark());
}

}  // namespace

FltkAccessibleTree::~FltkAccessibleTree() {
    // FLTK holds the addresses of these Widget fields and would write into freed memory if a
    // widget were deleted after the list had gone.
    for (Watched& watched : watched_) Fl::release_widget_pointer(watched.Widget);
}

NodeId FltkAccessibleTree::IdOf(Fl_Widget* widget) {
    if (!widget) return 0;
    // A new widget can get the address of a deleted one. The old entry's Widget has been cleared
    // by then, so the comparison fails and the newcomer gets a fresh id instead of the dead
    // widget's.
    if (auto found = byWidget_.find(widget); found != byWidget_.end() && found->second->Widget == widget)
        return found->second->Id;
    Watched& watched = watched_.emplace_back(Watched{nextId_++, widget});
    // FLTK must be given the field inside the list element, whose address stays the same, and not
    // the local parameter.
    Fl::watch_widget_pointer(watched.Widget);
    byId_[watched.Id] = &watched;
    byWidget_[widget] = &watched;
    return watched.Id;
}

Fl_Widget* FltkAccessibleTree::WidgetOf(NodeId node) const {
    auto found = byId_.find(node);
    return found == byId_.end() ? nullptr : found->second->Widget;
}

void FltkAccessibleTree::Prune() {
    for (auto at = watched_.begin(); at != watched_.end();) {
        if (at->Widget) {
            ++at;
            continue;
        }
        byId_.erase(at->Id);
        // Found by entry and not by address: Widget is already null, and the old address may by
        // now lead to the entry of a newer widget, which has to stay.
        std::erase_if(byWidget_, [&](const auto& entry) { return entry.second == &*at; });
        Fl::release_widget_pointer(at->Widget);
        at = watched_.erase(at);
    }
}

std::vector<NodeId> FltkAccessibleTree::Windows() {
    Prune();
    std::vector<NodeId> windows;
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window))
        if (!window->override() && !window->parent() && window->visible()) windows.push_back(IdOf(window));
    return windows;
}

std::vector<NodeId> FltkAccessibleTree::Children(NodeId node) {
    std::vector<NodeId> children;
    Fl_Widget* widget = WidgetOf(node);
    Fl_Group* group = widget ? widget->as_group() : nullptr;
    // A page or a list is one node: its scrollbars are no controls of ours.
    if (!group || dynamic_cast<Fl_Help_View*>(widget) || dynamic_cast<Fl_Browser_*>(widget)) return children;
    for (int i = 0; i < group->children(); ++i) children.push_back(IdOf(group->child(i)));
    return children;
}

NodeId FltkAccessibleTree::Parent(NodeId node) {
    Fl_Widget* widget = WidgetOf(node);
    // A top-level window has no parent, and IdOf turns that null into 0, the same answer as for a
    // node that is gone.
    return widget ? IdOf(widget->parent()) : 0;
}

bool FltkAccessibleTree::View(NodeId node, NodeView& view) {
    Fl_Widget* widget = WidgetOf(node);
    Fl_Window* top = widget ? widget->top_window() : nullptr;
    if (!top) return false;  // gone, or taken off its window to be deleted
    // Starts from the defaults, so that nothing of a view the caller filled before stays in fields
    // that are not set below.
    view = NodeView{};
    if (Control* model = ModelOf(widget)) {
        ViewModel(*model, widget, view);
        view.LabelledBy = IdOf(WidgetOfModel(widget, accessible::Describe(*model).LabelledBy));
    } else {
        ViewWidget(widget, view);
        if ((view.Kind == Role::Text || view.Kind == Role::List) && LabelText(widget).empty())
            view.LabelledBy = IdOf(LabelBefore(widget));
    }
    ViewText(widget, view);
    // A widget's place counts from its window, a top-level window's from the screen: a button at
    // 20, 30 in a window at 100, 50 is reported at 120, 80.
    view.X = widget->as_window() ? widget->x() : top->x() + widget->x();
    view.Y = widget->as_window() ? widget->y() : top->y() + widget->y();
    view.Width = widget->w();
    view.Height = widget->h();
    if (Fl_Window* window = widget->as_window()) {
        view.Modal = window->modal() != 0;
        view.Active = OnFocusedWindow(window);
    }
    return true;
}

const std::vector<std::string>& FltkAccessibleTree::Items(NodeId node) {
    Fl_Widget* widget = WidgetOf(node);
    if (auto* peer = dynamic_cast<ComboBoxPeer*>(ControlPeerOf(widget))) return peer->Items();
    // One buffer serves the nodes that are not combo boxes, so the next call for such a node
    // overwrites the list returned here.
    browserItems_.clear();
    if (auto* browser = dynamic_cast<Fl_Browser*>(widget))
        for (int line = 1; line <= browser->size(); ++line) browserItems_.push_back(BrowserLine(*browser, line));
    return browserItems_;
}

int FltkAccessibleTree::SelectedItem(NodeId node) {
    Fl_Widget* widget = WidgetOf(node);
    if (auto* peer = dynamic_cast<ComboBoxPeer*>(ControlPeerOf(widget))) return peer->List().ItemIndex();
    auto* browser = dynamic_cast<Fl_Browser*>(widget);
    return browser ? browser->value() - 1 : -1;
}

namespace {

// A widget of a window behind the modal one takes nothing, as it takes no
// mouse click; the models' own door refuses as well.
bool BehindModal(Fl_Widget* widget) { return Fl::modal() && widget->top_window() != Fl::modal(); }

// After a door moved the model's focus, FLTK's follows.
void ApplyModelFocus(Fl_Widget* widget) {
    if (ControlPeerBase* peer = ControlPeerOf(widget); peer && peer->Form()) peer->Form()->ApplyFocus(true);
}

}  // namespace

void FltkAccessibleTree::Later(NodeId node, std::function<void(Fl_Widget*)> action) {
    // The job carries the id and not the widget, which may be deleted before the loop gets to it.
    // Tree is a plain pointer, so the tree has to outlive the jobs it has queued.
    struct Job {
        FltkAccessibleTree* Tree;
        NodeId Node;
        std::function<void(Fl_Widget*)> Action;
    };
    Fl::add_timeout(0.0, [](void* data) {
        // Takes the job over first, so that it is freed even if the widget is gone or the action
        // is refused.
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        if (Fl_Widget* widget = job->Tree->WidgetOf(job->Node); widget && !BehindModal(widget)) job->Action(widget);
    }, new Job{this, node, std::move(action)});
}

void FltkAccessibleTree::Press(NodeId node) {
    Later(node, [](Fl_Widget* widget) {
        // A widget with a model is clicked through fw::user or not at all. For a plain FLTK button
        // the active state is tested here, because do_callback() itself runs on a disabled button
        // too.
        if (auto* button = dynamic_cast<Button*>(ModelOf(widget))) fw::user::Click(*button);
        else if (!ModelOf(widget) && dynamic_cast<Fl_Button*>(widget) && widget->active_r()) widget->do_callback();
    });
}

void FltkAccessibleTree::Pick(NodeId node, int item) {
    Later(node, [item](Fl_Widget* widget) {
        if (auto* list = dynamic_cast<ComboBox*>(ModelOf(widget))) {
            fw::user::Pick(*list, item);
        } else if (auto* browser = dynamic_cast<Fl_Browser*>(widget);
                   browser && browser->active_r() && item >= 0 && item < browser->size()) {
            browser->value(item + 1);
            browser->do_callback();
        }
    });
}

void FltkAccessibleTree::Replace(NodeId node, int start, int end, const std::string& text) {
    // The text is captured by value, as the caller's string may be gone when the job runs. The
    // offsets then apply to what the field holds at that moment.
    Later(node, [start, end, text](Fl_Widget* widget) {
        auto* input = dynamic_cast<Fl_Input_*>(widget);
        if (!input) return;
        std::string changed = ReplaceCharacters(std::string(input->value(), input->size()), start, end, text);
        if (auto* edit = dynamic_cast<Edit*>(ModelOf(widget))) {
            fw::user::Type(*edit, Utf8ToCp932(changed));
        } else if (!ModelOf(widget) && input->active_r()) {
            input->value(changed.data(), static_cast<int>(changed.size()));
            // Marks the field as typing would, since setting the value from code does not, before
            // the callback gets to see it.
            input->set_changed();
            input->do_callback();
        }
    });
}

void FltkAccessibleTree::Focus(NodeId node) {
    Later(node, [](Fl_Widget* widget) {
        if (Control* model = ModelOf(widget)) {
            fw::user::Focus(*model);
            // fw::user::Focus moves the model's focus only; without this step the keyboard would
            // stay with the widget that had it.
            ApplyModelFocus(widget);
        } else {
            widget->take_focus();
        }
    });
}

void FltkAccessibleTree::Select(NodeId node, int start, int end) {
    // FLTK takes the caret first and the mark second, so the caret ends up at end and the
    // selection reaches back to start.
    if (auto* input = dynamic_cast<Fl_Input_*>(WidgetOf(node)); input && !BehindModal(input)) input->position(end, start);
}

}  // namespace fw::fltk
