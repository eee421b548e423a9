#include "framework/fltk/accessibility/atk/AtkNodes.h"

#include <initializer_list>
#include <utility>

#include "framework/fltk/accessibility/atk/AtkObjects.h"
#include "framework/fltk/accessibility/atk/Telling.h"

namespace fw::accessibility::atk {

namespace {

using accessible::Role;

// Borrowed, not owned: the set given to SetNodes must outlive the calls that ATK makes into these
// objects.
Nodes* nodes = nullptr;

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

template <typename Init>
std::pair<GType, AnyInit> Implements(GType interface, Init init) {
    return {interface, reinterpret_cast<AnyInit>(init)};
}

struct Types {
    GType Node, Window, Button, Text, Entry, List, Item, Root;
};

const Types& TheTypes() {
    static const Types types = [] {
        Types t{};
        t.Node = Register("VoktaNode", ATK_TYPE_OBJECT, sizeof(NodeObject), NodeClassInit,
                          {Implements(ATK_TYPE_COMPONENT, ComponentInit)});
        t.Window = Register("VoktaWindow", t.Node, sizeof(NodeObject), nullptr,
                            {Implements(ATK_TYPE_WINDOW, WindowInit)});
        t.Button = Register("VoktaButton", t.Node, sizeof(NodeObject), nullptr,
                            {Implements(ATK_TYPE_ACTION, ButtonActionInit)});
        t.Text = Register("VoktaText", t.Node, sizeof(NodeObject), nullptr, {Implements(ATK_TYPE_TEXT, TextInit)});
        t.Entry = Register("VoktaEntry", t.Text, sizeof(NodeObject), nullptr,
                           {Implements(ATK_TYPE_EDITABLE_TEXT, EditableInit)});
        t.List = Register("VoktaList", t.Node, sizeof(NodeObject), nullptr,
                          {Implements(ATK_TYPE_SELECTION, SelectionInit)});
        t.Item = Register("VoktaItem", ATK_TYPE_OBJECT, sizeof(ItemObject), ItemClassInit,
                          {Implements(ATK_TYPE_ACTION, ItemActionInit)});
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

NodeId IdOf(gpointer object) { return reinterpret_cast<NodeObject*>(object)->Node; }
ItemObject* AsItem(gpointer object) { return reinterpret_cast<ItemObject*>(object); }
Tree& Source() { return TheNodes().Source(); }
bool ViewOf(gpointer object, NodeView& view) { return Source().View(IdOf(object), view); }

// A text returned to ATK, kept with the object until the next one.
const gchar* Kept(gpointer object, const char* key, const std::string& text) {
    // ATK does not free names, so the copy belongs to the object. Setting the same key again frees
    // the previous copy, which ends the life of a pointer returned earlier for that key.
    gchar* copy = g_strdup(text.c_str());
    g_object_set_data_full(G_OBJECT(object), key, copy, g_free);
    return copy;
}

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
    // A drawing that shows a text (the About box's credits) reads as that
    // text, which a reader speaks with its window.
    case Role::Drawing: return view.Text.empty() ? ATK_ROLE_CANVAS : ATK_ROLE_STATIC;
    case Role::List: return ATK_ROLE_LIST;
    case Role::Document: return ATK_ROLE_DOCUMENT_FRAME;
    }
    return ATK_ROLE_UNKNOWN;
}

Nodes& TheNodes() { return *nodes; }
void SetNodes(Nodes* set) { nodes = set; }

Nodes::Nodes(Tree& tree) : tree_(tree), root_(ATK_OBJECT(g_object_new(TheTypes().Root, nullptr))) {}

AtkObject* Nodes::ObjectOf(NodeId node) {
    if (auto found = objects_.find(node); found != objects_.end()) return found->second;
    NodeView view;
    if (!node || !tree_.View(node, view)) return nullptr;
    auto* object = static_cast<NodeObject*>(g_object_new(TypeFor(view), nullptr));
    object->Node = node;
    last_[node] = Untold(view);
    return objects_[node] = ATK_OBJECT(object);
}

AtkObject* Nodes::Known(NodeId node) const {
    auto found = objects_.find(node);
    return found == objects_.end() ? nullptr : found->second;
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

void Nodes::ForgetWhatWasTold() {
    for (auto& [node, view] : last_) view = Untold(view);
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
