/*
 * Creates the canvas on the first request and returns that same one afterwards.
 */
#include "framework/ui/PaintBox.h"

#include "framework/ui/Application.h"

namespace fw {

Canvas& PaintBox::GetCanvas() {
    if (!canvas_) canvas_ = App().GetWidgetset().CreateCanvas(*this);
    return *canvas_;
}

}  // namespace fw
