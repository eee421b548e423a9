// AtkComponent of every node: where it is on the screen, and taking the
// focus; AtkWindow of the windows, which adds nothing of its own.
#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

void Extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates) {
    NodeView view;
    if (!ViewOf(component, view)) view = NodeView{};
    int originX = 0, originY = 0;
    NodeId origin = 0;
    if (coordinates == ATK_XY_PARENT) origin = Source().Parent(IdOf(component));
    if (coordinates == ATK_XY_WINDOW)
        for (origin = IdOf(component); Source().Parent(origin);) origin = Source().Parent(origin);
    if (NodeView originView; origin && Source().View(origin, originView)) {
        originX = originView.X;
        originY = originView.Y;
    }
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

}  // namespace

void ComponentInit(AtkComponentIface* iface, gpointer) {
    iface->get_extents = Extents;
    iface->grab_focus = GrabFocus;
    iface->get_layer = Layer;
}

void WindowInit(AtkWindowIface*, gpointer) {}

}  // namespace fw::accessibility::atk
