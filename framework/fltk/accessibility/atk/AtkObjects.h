#pragma once
// What the plugin's ATK types share: the instance layouts of a node's and
// a list item's object, the way from an object to the program's Tree, and
// the initialisers of each group of ATK interfaces (one file each).
#include <atk/atk.h>

#include <string>
#include <vector>

#include "framework/fltk/accessibility/AccessibilityPlugin.h"

namespace fw::accessibility::atk {

struct NodeObject {
    AtkObject Parent;
    NodeId Node;
};

struct ItemObject {
    AtkObject Parent;
    NodeId List;
    int Index;
};

NodeId IdOf(gpointer object);
ItemObject* AsItem(gpointer object);
Tree& Source();
// False when the object's node is gone.
bool ViewOf(gpointer object, NodeView& view);
// A text returned to ATK, kept with the object until the next one under key.
const gchar* Kept(gpointer object, const char* key, const std::string& text);

// AtkObject of a node (AtkNodeObject.cpp), and the states its view has.
void NodeClassInit(gpointer klass, gpointer);
std::vector<AtkStateType> StateTypesOf(const NodeView& view);
// AtkComponent and AtkWindow (AtkComponent.cpp).
void ComponentInit(AtkComponentIface* iface, gpointer);
void WindowInit(AtkWindowIface* iface, gpointer);
// AtkAction of a button and of a list's item (AtkAction.cpp).
void ButtonActionInit(AtkActionIface* iface, gpointer);
void ItemActionInit(AtkActionIface* iface, gpointer);
// AtkText and AtkEditableText (AtkText.cpp).
void TextInit(AtkTextIface* iface, gpointer);
void EditableInit(AtkEditableTextIface* iface, gpointer);
// AtkSelection of a list, and the AtkObject of its items (AtkSelection.cpp).
void SelectionInit(AtkSelectionIface* iface, gpointer);
void ItemClassInit(gpointer klass, gpointer);
// AtkObject of the application (AtkApplication.cpp).
void RootClassInit(gpointer klass, gpointer);

}  // namespace fw::accessibility::atk
