/*
 * Answers ATK's questions about the program's widgets. Nodes makes one GObject for each node id,
 * picking its type, and so its ATK interfaces, from the node's view. The functions in the class
 * and interface tables take the id back out of the object, read a fresh view from the Tree and
 * turn it into ATK's roles, states, relations and offsets; requests such as focus, press or pick
 * go the other way into the Tree. The functions reach all this through one global pointer, so
 * SetNodes must run before ATK calls any of them. Nodes holds a reference to each object it makes
 * until Drop gives it up.
 */
#include "framework/fltk/accessibility/atk/AtkNodes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace fw::accessibility::atk {

namespace {

using accessible::Role;

// Borrowed, not owned: the set given to SetNodes must outlive the calls that ATK makes into these
// objects.
Nodes* nodes = nullptr;

// The instance of the node types. Parent must stay the first field, because GObject and the casts
// here treat a pointer to the struct as a pointer to its AtkObject. It holds the id rather than
// the view, so an object kept by a client still answers with the current state.
struct NodeObject {
    AtkObject Parent;
    NodeId Node;
};

// An item has no node id of its own; its list's id and its position identify it. Parent must come
// first here too.
struct ItemObject {
    AtkObject Parent;
    NodeId List;
    int Index;
};

// Valid for node objects only; an ItemObject has a different layout and goes through AsItem.
NodeId IdOf(gpointer object) { return reinterpret_cast<NodeObject*>(object)->Node; }
Tree& Source() { return TheNodes().Source(); }

// False when the Tree has no such node. Callers must then give a neutral answer, since a client
// may hold an object longer than its node lives.
bool ViewOf(gpointer object, NodeView& view) { return Source().View(IdOf(object), view); }

// A text returned to ATK, kept with the object until the next one.
const gchar* Kept(gpointer object, const char* key, const std::string& text) {
    // ATK does not free names, so the copy belongs to the object. Setting the same key again frees
    // the previous copy, which ends the life of a pointer returned earlier for that key.
    gchar* copy = g_strdup(text.c_str());
    g_object_set_data_full(G_OBJECT(object), key, copy, g_free);
    return copy;
}

using AnyInit = void (*)(gpointer, gpointer);

GType Register(const char* name, GType parent, std::size_t instanceSize, GClassInitFunc classInit,
               std::initializer_list<std::pair<GType, AnyInit>> interfaces) {
    GTypeInfo info{};
    // No type here adds class fields, so ATK's own class struct is large enough for each of them.
    info.class_size = sizeof(AtkObjectClass);
    info.class_init = classInit;
    info.instance_size = static_cast<guint16>(instanceSize);
    GType type = g_type_register_static(parent, name, &info, GTypeFlags(0));
    // Interfaces have to be added before the type's class is first used, hence right after
    // registration. AnyInit lets init functions with different interface parameters share one
    // list; each is cast back to GLib's signature here.
    for (const auto& [interface, init] : interfaces) {
        GInterfaceInfo implementation{reinterpret_cast<GInterfaceInitFunc>(init), nullptr, nullptr};
        g_type_add_interface_static(type, interface, &implementation);
    }
    return type;
}

// Offsets: ATK counts characters, the views bytes.
int ByteAt(const std::string& text, int offset) {
    // A negative offset means the end of the text, as in ATK's "-1 for all". Larger offsets stop
    // at the length: in "aéb", 4 bytes and 3 characters, offset 2 gives byte 3, and offset 9 is
    // cut to 3 and gives byte 4.
    if (offset < 0) return static_cast<int>(text.size());
    long length = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
    return static_cast<int>(g_utf8_offset_to_pointer(text.c_str(), std::min<long>(offset, length)) - text.c_str());
}

// The inverse of ByteAt: byte 3 of "aéb" is character 2. Clamping keeps the pointer inside the
// text when the position does not fit it.
int CharacterAt(const std::string& text, int byte) {
    byte = std::clamp(byte, 0, static_cast<int>(text.size()));
    return static_cast<int>(g_utf8_pointer_to_offset(text.c_str(), text.c_str() + byte));
}

// Takes character offsets and returns a new string that the caller frees with g_free. In "aéb", 1
// to 2 becomes bytes 1 to 3 and yields "é". An end before the start is raised to it, giving an
// empty string instead of a negative length.
gchar* Slice(const std::string& text, int start, int end) {
    int from = ByteAt(text, start), to = std::max(from, ByteAt(text, end));
    return g_strndup(text.c_str() + from, static_cast<gsize>(to - from));
}

// The node object's AtkObject methods.

const gchar* NodeName(AtkObject* object) {
    NodeView view;
    return ViewOf(object, view) ? Kept(object, "vokta-name", view.Name) : "";
}

AtkRole NodeRole(AtkObject* object) {
    NodeView view;
    return ViewOf(object, view) ? RoleOf(view) : ATK_ROLE_INVALID;
}

// A node without a parent is a window and hangs under the application object. The pointer is
// returned without a new reference, as get_parent requires, unlike NodeChild.
AtkObject* NodeParent(AtkObject* object) {
    NodeId parent = Source().Parent(IdOf(object));
    return parent ? TheNodes().ObjectOf(parent) : TheNodes().Root();
}

// Such nodes have items for children instead of nodes. NodeChildCount and NodeChild must both go
// by this test, or the count would not match the children handed out.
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
    // Out-of-range indexes, negative ones included, leave child null. ItemOf makes an object for
    // whatever index it is given, so the check has to come before it.
    if (IsList(object)) {
        if (index >= 0 && index < NodeChildCount(object)) child = TheNodes().ItemOf(IdOf(object), index);
    } else {
        std::vector<NodeId> children = Source().Children(IdOf(object));
        if (index >= 0 && index < static_cast<gint>(children.size())) child = TheNodes().ObjectOf(children[index]);
    }
    // ref_child passes a reference to the caller, so one is added to that held by Nodes.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint NodeIndex(AtkObject* object) {
    NodeId parent = Source().Parent(IdOf(object));
    // Windows have no parent node to list them, so their order comes from ShownWindows, the same
    // list the application object counts and indexes. A window not yet in it gets -1.
    std::vector<NodeId> siblings = parent ? Source().Children(parent) : TheNodes().ShownWindows;
    auto at = std::find(siblings.begin(), siblings.end(), IdOf(object));
    return at == siblings.end() ? -1 : static_cast<gint>(at - siblings.begin());
}

AtkStateSet* NodeStates(AtkObject* object) {
    // The caller owns the new set.
    AtkStateSet* states = atk_state_set_new();
    NodeView view;
    if (!ViewOf(object, view)) {
        // For a node that is gone, defunct is the only state reported, as no view is left to read
        // others from.
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    auto add = [&](bool on, AtkStateType state) {
        if (on) atk_state_set_add_state(states, state);
    };
    // ATK splits some states in two: an enabled node is also sensitive, and a showing one also
    // visible. Clients may look at either of the pair.
    add(view.States.Enabled, ATK_STATE_ENABLED);
    add(view.States.Enabled, ATK_STATE_SENSITIVE);
    add(view.States.Focusable, ATK_STATE_FOCUSABLE);
    add(view.States.Focused, ATK_STATE_FOCUSED);
    add(view.States.Showing, ATK_STATE_VISIBLE);
    add(view.States.Showing, ATK_STATE_SHOWING);
    // A disabled field is not editable at the moment but is still a single-line one, so only the
    // first of these depends on Enabled.
    add(view.Editable && view.States.Enabled, ATK_STATE_EDITABLE);
    add(view.Editable, ATK_STATE_SINGLE_LINE);
    add(view.Active, ATK_STATE_ACTIVE);
    add(view.Modal, ATK_STATE_MODAL);
    return states;
}

// Targets are taken by value because atk_relation_new wants a non-const array. An empty list adds
// no relation at all.
void AddRelation(AtkRelationSet* set, AtkRelationType type, std::vector<AtkObject*> targets) {
    if (targets.empty()) return;
    AtkRelation* relation = atk_relation_new(targets.data(), static_cast<gint>(targets.size()), type);
    atk_relation_set_add(set, relation);
    // The set took its own reference when the relation was added; this drops the one from
    // creation.
    g_object_unref(relation);
}

// Labelled by the node that names it; a label for the nodes it names.
AtkRelationSet* NodeRelations(AtkObject* object) {
    AtkRelationSet* set = atk_relation_set_new();
    NodeView view;
    if (!ViewOf(object, view)) return set;
    // ObjectOf may make the label's object here, or return null if the label is gone; the relation
    // is then left out.
    if (AtkObject* label = view.LabelledBy ? TheNodes().ObjectOf(view.LabelledBy) : nullptr)
        AddRelation(set, ATK_RELATION_LABELLED_BY, {label});
    // Only labels and panels are looked at as names for others, which spares the other roles the
    // search below.
    if (view.Kind != Role::Label && view.Kind != Role::Panel) return set;
    std::vector<AtkObject*> named;
    NodeId parent = Source().Parent(IdOf(object));
    std::vector<NodeId> candidates = Source().Children(parent);
    // A label names nodes beside it, so its siblings are searched; a panel names nodes inside it,
    // so its own children are. A node named from elsewhere in the tree still reports LABELLED_BY,
    // but gets no LABEL_FOR in return.
    if (view.Kind == Role::Panel) candidates = Source().Children(IdOf(object));
    for (NodeId candidate : candidates) {
        NodeView other;
        if (Source().View(candidate, other) && other.LabelledBy == IdOf(object))
            if (AtkObject* target = TheNodes().ObjectOf(candidate)) named.push_back(target);
    }
    AddRelation(set, ATK_RELATION_LABEL_FOR, named);
    return set;
}

// The node subtypes are registered without a class init of their own: GObject copies the parent's
// class struct into theirs, so these functions serve them as well.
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

// AtkComponent: where it is, and taking the focus.

void Extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
    NodeView view;
    if (!ViewOf(component, view)) view = NodeView{};
    // The view's position is reported as it stands for screen coordinates. For the others the
    // position of an origin node is subtracted: with the window at X 100 and a widget at X 130,
    // ATK_XY_WINDOW gives 30.
    int originX = 0, originY = 0;
    NodeId origin = 0;
    if (coordinates == ATK_XY_PARENT) origin = Source().Parent(IdOf(component));
    if (coordinates == ATK_XY_WINDOW)
        for (origin = IdOf(component); Source().Parent(origin);) origin = Source().Parent(origin);
    if (NodeView originView; origin && Source().View(origin, originView)) {
        originX = originView.X;
        originY = originView.Y;
    }
    // Each output may be null when the caller does not want that value.
    if (x) *x = view.X - originX;
    if (y) *y = view.Y - originY;
    if (width) *width = view.Width;
    if (height) *height = view.Height;
}

gboolean GrabFocus(AtkComponent* component) {
    Source().Focus(IdOf(component));
    return TRUE;
}

AtkLayer Layer(AtkComponent* component) {
    return Source().Parent(IdOf(component)) ? ATK_LAYER_WIDGET : ATK_LAYER_WINDOW;
}

void ComponentInit(AtkComponentIface* iface, gpointer) {
    iface->get_extents = Extents;
    iface->grab_focus = GrabFocus;
    iface->get_layer = Layer;
}

// AtkWindow has signals but no methods to fill in. Implementing it is what makes the window
// signals available on the type.
void WindowInit(AtkWindowIface*, gpointer) {}

// AtkAction of a button: click.

gint OneAction(AtkAction*) { return 1; }
// Used for buttons and list items alike; the single action is index 0, which PressButton and
// PickThisItem check in the same way.
const gchar* ClickName(AtkAction*, gint index) { return index == 0 ? "click" : nullptr; }

gboolean PressButton(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    Source().Press(IdOf(action));
    return TRUE;
}

void ButtonActionInit(AtkActionIface* iface, gpointer) {
    iface->get_n_actions = OneAction;
    iface->get_name = ClickName;
    iface->do_action = PressButton;
}

// AtkText of a field or a text shown.

std::string TextOf(gpointer object, NodeView& view) {
    // A missing node resets the view, so callers can go on to read the caret or selection from it
    // along with the returned text, both from the same reading.
    if (!ViewOf(object, view)) view = NodeView{};
    return view.Text;
}

gchar* GetText(AtkText* text, gint start, gint end) {
    NodeView view;
    return Slice(TextOf(text, view), start, end);
}

gint CharacterCount(AtkText* text) {
    NodeView view;
    std::string value = TextOf(text, view);
    return static_cast<gint>(g_utf8_strlen(value.c_str(), static_cast<gssize>(value.size())));
}

gint CaretOffset(AtkText* text) {
    NodeView view;
    std::string value = TextOf(text, view);
    // The view keeps the caret in bytes while ATK wants characters, so it is converted against the
    // text read with it.
    return CharacterAt(value, view.Caret);
}

gboolean SetCaret(AtkText* text, gint offset) {
    NodeView view;
    int byte = ByteAt(TextOf(text, view), offset);
    // The Tree has no separate caret call here: a selection whose ends are equal places the caret.
    // An offset of -1 goes to the end of the text.
    Source().Select(IdOf(text), byte, byte);
    return TRUE;
}

gunichar CharacterAtOffset(AtkText* text, gint offset) {
    NodeView view;
    std::string value = TextOf(text, view);
    int byte = ByteAt(value, offset);
    // At or past the end there is no character to decode, and 0 is returned. A negative offset
    // lands there too, since ByteAt maps it to the end.
    return byte < static_cast<int>(value.size()) ? g_utf8_get_char(value.c_str() + byte) : 0;
}

// A character, or else the whole text: a field holds one line.
gchar* StringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    NodeView view;
    std::string value = TextOf(text, view);
    // With 5 characters, granularity CHAR and offset 2 give the range 2 to 3; offset 5 gives 5 to
    // 5 and an empty string. Other granularities give 0 to 5 whatever the offset.
    gint count = static_cast<gint>(g_utf8_strlen(value.c_str(), static_cast<gssize>(value.size())));
    *start = granularity == ATK_TEXT_GRANULARITY_CHAR ? std::clamp(offset, 0, count) : 0;
    *end = granularity == ATK_TEXT_GRANULARITY_CHAR ? std::min(*start + 1, count) : count;
    return Slice(value, *start, *end);
}

gint SelectionCount(AtkText* text) {
    NodeView view;
    // One selection at most; equal ends are a bare caret and count as none.
    return ViewOf(text, view) && view.SelectionStart != view.SelectionEnd ? 1 : 0;
}

gchar* Selection(AtkText* text, gint index, gint* start, gint* end) {
    NodeView view;
    std::string value = TextOf(text, view);
    *start = CharacterAt(value, view.SelectionStart);
    *end = CharacterAt(value, view.SelectionEnd);
    // The range is written before this test, so the caller gets the caret position in both outputs
    // even when there is no selected text to return.
    if (index != 0 || *start == *end) return nullptr;
    return Slice(value, *start, *end);
}

// The selection's index is ignored because there is only one. Both ends are converted against the
// same reading of the text.
gboolean SetSelection(AtkText* text, gint, gint start, gint end) {
    NodeView view;
    std::string value = TextOf(text, view);
    Source().Select(IdOf(text), ByteAt(value, start), ByteAt(value, end));
    return TRUE;
}

// With room for one selection, adding replaces the range already there.
gboolean AddSelection(AtkText* text, gint start, gint end) { return SetSelection(text, 0, start, end); }

gboolean RemoveSelection(AtkText* text, gint) {
    NodeView view;
    if (!ViewOf(text, view)) return FALSE;
    // Collapses the selection onto the caret. These positions come from the view and are bytes
    // already, so they need no ByteAt.
    Source().Select(IdOf(text), view.Caret, view.Caret);
    return TRUE;
}

void TextInit(AtkTextIface* iface, gpointer) {
    iface->get_text = GetText;
    iface->get_character_count = CharacterCount;
    iface->get_caret_offset = CaretOffset;
    iface->set_caret_offset = SetCaret;
    iface->get_character_at_offset = CharacterAtOffset;
    iface->get_string_at_offset = StringAtOffset;
    iface->get_n_selections = SelectionCount;
    iface->get_selection = Selection;
    iface->set_selection = SetSelection;
    iface->add_selection = AddSelection;
    iface->remove_selection = RemoveSelection;
}

// AtkEditableText: typing, through the program's door.

void SetContents(AtkEditableText* text, const gchar* contents) { Source().Replace(IdOf(text), 0, -1, contents); }

void InsertText(AtkEditableText* text, const gchar* inserted, gint length, gint* position) {
    // A negative length means the text ends at its NUL; otherwise length is a number of bytes.
    std::string part = length < 0 ? std::string(inserted) : std::string(inserted, static_cast<std::size_t>(length));
    // Equal start and end make the replacement a pure insertion. Afterwards the position moves on
    // by characters, not bytes: inserting "é", two bytes, advances it by 1.
    Source().Replace(IdOf(text), *position, *position, part);
    *position += static_cast<gint>(g_utf8_strlen(part.c_str(), static_cast<gssize>(part.size())));
}

void DeleteText(AtkEditableText* text, gint start, gint end) { Source().Replace(IdOf(text), start, end, ""); }

void EditableInit(AtkEditableTextIface* iface, gpointer) {
    iface->set_text_contents = SetContents;
    iface->insert_text = InsertText;
    iface->delete_text = DeleteText;
}

// AtkSelection of a drop-down list: its items, the picked one.

gboolean PickItem(AtkSelection* selection, gint index) {
    Source().Pick(IdOf(selection), index);
    return TRUE;
}

AtkObject* PickedItem(AtkSelection* selection, gint index) {
    int picked = Source().SelectedItem(IdOf(selection));
    // The index counts among the picked items, not all items: if item 3 is picked, index 0 returns
    // item 3 and any other index nothing. IsPicked, in contrast, takes a position in the list. The
    // caller owns the added reference.
    if (index != 0 || picked < 0) return nullptr;
    return ATK_OBJECT(g_object_ref(TheNodes().ItemOf(IdOf(selection), picked)));
}

gint PickedCount(AtkSelection* selection) { return Source().SelectedItem(IdOf(selection)) >= 0 ? 1 : 0; }

gboolean IsPicked(AtkSelection* selection, gint index) { return Source().SelectedItem(IdOf(selection)) == index; }

void SelectionInit(AtkSelectionIface* iface, gpointer) {
    iface->add_selection = PickItem;
    iface->ref_selection = PickedItem;
    iface->get_selection_count = PickedCount;
    iface->is_child_selected = IsPicked;
}

// An item of a drop-down list.

ItemObject* AsItem(gpointer object) { return reinterpret_cast<ItemObject*>(object); }

const gchar* ItemName(AtkObject* object) {
    const std::vector<std::string>& items = Source().Items(AsItem(object)->List);
    int index = AsItem(object)->Index;
    // The list can shrink while an item object lives on, so an index past the end gives an empty
    // name.
    return Kept(object, "vokta-name", index < static_cast<int>(items.size()) ? items[index] : "");
}

AtkRole ItemRole(AtkObject*) { return ATK_ROLE_LIST_ITEM; }
AtkObject* ItemParent(AtkObject* object) { return TheNodes().ObjectOf(AsItem(object)->List); }
gint ItemIndex(AtkObject* object) { return AsItem(object)->Index; }
gint NoChildren(AtkObject*) { return 0; }

AtkStateSet* ItemStates(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    // These states are the same for every item; SELECTED alone depends on the list, and is read at
    // each call.
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_SELECTABLE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(states, state);
    if (Source().SelectedItem(AsItem(object)->List) == AsItem(object)->Index)
        atk_state_set_add_state(states, ATK_STATE_SELECTED);
    return states;
}

// Items derive from AtkObject directly and inherit nothing from NodeClassInit, so the table is
// filled separately.
void ItemClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = ItemName;
    atk->get_role = ItemRole;
    atk->get_parent = ItemParent;
    atk->get_index_in_parent = ItemIndex;
    atk->get_n_children = NoChildren;
    atk->ref_state_set = ItemStates;
}

gboolean PickThisItem(AtkAction* action, gint index) {
    if (index != 0) return FALSE;
    Source().Pick(AsItem(action)->List, AsItem(action)->Index);
    return TRUE;
}

void ItemActionInit(AtkActionIface* iface, gpointer) {
    iface->get_n_actions = OneAction;
    iface->get_name = ClickName;
    iface->do_action = PickThisItem;
}

// The application: its windows.

const gchar* RootName(AtkObject*) { return "vokta"; }
AtkRole RootRole(AtkObject*) { return ATK_ROLE_APPLICATION; }
AtkObject* RootParent(AtkObject*) { return nullptr; }
gint RootIndex(AtkObject*) { return -1; }
gint WindowCount(AtkObject*) { return static_cast<gint>(TheNodes().ShownWindows.size()); }

AtkObject* WindowAt(AtkObject*, gint index) {
    // Goes by the list the desktop was last told of, to agree with WindowCount. A window in it may
    // already be gone from the Tree, in which case ObjectOf can return null.
    const std::vector<NodeId>& windows = TheNodes().ShownWindows;
    if (index < 0 || index >= static_cast<gint>(windows.size())) return nullptr;
    AtkObject* window = TheNodes().ObjectOf(windows[index]);
    return window ? ATK_OBJECT(g_object_ref(window)) : nullptr;
}

void RootClassInit(gpointer klass, gpointer) {
    auto* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = RootName;
    atk->get_role = RootRole;
    atk->get_parent = RootParent;
    atk->get_index_in_parent = RootIndex;
    atk->get_n_children = WindowCount;
    atk->ref_child = WindowAt;
}

struct Types {
    GType Node, Window, Button, Text, Entry, List, Item, Root;
};

const Types& TheTypes() {
    // A type name can be registered once per process, so this runs on first use and the result is
    // kept. Order matters: Node must exist before the types derived from it, and Text before
    // Entry, which inherits AtkText and adds editing.
    static const Types types = [] {
        Types t{};
        t.Node = Register("VoktaNode", ATK_TYPE_OBJECT, sizeof(NodeObject), NodeClassInit,
                                   {{ATK_TYPE_COMPONENT, reinterpret_cast<AnyInit>(ComponentInit)}});
        t.Window = Register("VoktaWindow", t.Node, sizeof(NodeObject), nullptr,
                                     {{ATK_TYPE_WINDOW, reinterpret_cast<AnyInit>(WindowInit)}});
        t.Button = Register("VoktaButton", t.Node, sizeof(NodeObject), nullptr,
                                     {{ATK_TYPE_ACTION, reinterpret_cast<AnyInit>(ButtonActionInit)}});
        t.Text = Register("VoktaText", t.Node, sizeof(NodeObject), nullptr,
                                   {{ATK_TYPE_TEXT, reinterpret_cast<AnyInit>(TextInit)}});
        t.Entry = Register("VoktaEntry", t.Text, sizeof(NodeObject), nullptr,
                                    {{ATK_TYPE_EDITABLE_TEXT, reinterpret_cast<AnyInit>(EditableInit)}});
        t.List = Register("VoktaList", t.Node, sizeof(NodeObject), nullptr,
                                   {{ATK_TYPE_SELECTION, reinterpret_cast<AnyInit>(SelectionInit)}});
        t.Item = Register("VoktaItem", ATK_TYPE_OBJECT, sizeof(ItemObject), ItemClassInit,
                                   {{ATK_TYPE_ACTION, reinterpret_cast<AnyInit>(ItemActionInit)}});
        // The application needs no id, so a plain AtkObject is enough.
        t.Root = Register("VoktaApplication", ATK_TYPE_OBJECT, sizeof(AtkObject), RootClassInit, {});
        return t;
    }();
    return types;
}

// Decides the interfaces for the object's whole life, as a GObject keeps the type it was made
// with. Fixed roles come first; the rest go by whether the node has text and can be edited, so a
// label with text also gets AtkText.
GType TypeFor(const NodeView& view) {
    const Types& types = TheTypes();
    switch (view.Kind) {
    case Role::Frame:
    case Role::Dialog:
    case Role::Alert: return types.Window;
    case Role::PushButton: return types.Button;
    case Role::ComboBox:
    case Role::List: return types.List;
    default: return !view.HasText ? types.Node : view.Editable ? types.Entry : types.Text;
    }
}

}  // namespace

// Read at each role query, unlike the type: a text whose Editable changes switches between ENTRY
// and TEXT. The final return covers a value matching no case.
AtkRole RoleOf(const NodeView& view) {
    switch (view.Kind) {
    case Role::Frame: return ATK_ROLE_FRAME;
    case Role::Dialog: return ATK_ROLE_DIALOG;
    case Role::Alert: return ATK_ROLE_ALERT;
    case Role::Panel: return ATK_ROLE_PANEL;
    case Role::Label: return ATK_ROLE_LABEL;
    case Role::Text: return view.Editable ? ATK_ROLE_ENTRY : ATK_ROLE_TEXT;
    case Role::ComboBox: return ATK_ROLE_COMBO_BOX;
    case Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Role::StatusBar: return ATK_ROLE_STATUSBAR;
    case Role::Image: return ATK_ROLE_IMAGE;
    case Role::Drawing: return ATK_ROLE_CANVAS;
    case Role::List: return ATK_ROLE_LIST;
    case Role::Document: return ATK_ROLE_DOCUMENT_FRAME;
    }
    return ATK_ROLE_UNKNOWN;
}

Nodes& TheNodes() { return *nodes; }
void SetNodes(Nodes* set) { nodes = set; }

Nodes::Nodes(Tree& tree) : tree_(tree), root_(ATK_OBJECT(g_object_new(TheTypes().Root, nullptr))) {}

AtkObject* Nodes::ObjectOf(NodeId node) {
    // A known node is answered without asking the Tree, so an object stays available after its
    // node is gone until Drop is called.
    if (auto found = objects_.find(node); found != objects_.end()) return found->second;
    NodeView view;
    // Id 0 stands for no node, and nothing is stored for it or for an unknown one; a later call
    // can still succeed.
    if (!node || !tree_.View(node, view)) return nullptr;
    auto* object = static_cast<NodeObject*>(g_object_new(TypeFor(view), nullptr));
    object->Node = node;
    last_[node] = view;
    // The map keeps the reference from creation. Callers get a borrowed pointer and add a
    // reference if they pass it on as owned.
    return objects_[node] = ATK_OBJECT(object);
}

AtkObject* Nodes::ItemOf(NodeId list, int index) {
    // Looking up a new key inserts a null pointer, and the reference lets the new object be stored
    // straight in that slot. Repeated calls for the same list and index return the same object.
    AtkObject*& item = items_[{list, index}];
    if (!item) {
        auto* object = static_cast<ItemObject*>(g_object_new(TheTypes().Item, nullptr));
        object->List = list;
        object->Index = index;
        item = ATK_OBJECT(object);
    }
    return item;
}

void Nodes::Drop(NodeId node) {
    auto found = objects_.find(node);
    if (found == objects_.end()) return;
    AtkObject* object = found->second;
    // Removed from the maps before anyone is notified, so a listener that calls back cannot be
    // handed this object again by ObjectOf. The local pointer still carries the map's reference.
    objects_.erase(found);
    last_.erase(node);
    // A list takes its item objects with it; the first half of each key is the list's id.
    std::erase_if(items_, [&](auto& entry) {
        if (entry.first.first != node) return false;
        g_object_unref(entry.second);
        return true;
    });
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
    // Released last, as the notification needs the object alive. Clients holding references of
    // their own keep it beyond this.
    g_object_unref(object);
}

}  // namespace fw::accessibility::atk
