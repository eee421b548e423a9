/*
 * Creates the canvas through the widgetset on first request, then reuses it.
 */
#include "framework/PaintBox.h"

#include "framework/Application.h"

namespace fw {

Canvas& PaintBox::GetCanvas() {
    if (!canvas_) canvas_ = App().GetWidgetset().CreateCanvas(*this);
    return *canvas_;
}

}  // namespace fw
