#pragma once
#include <memory>

#include "framework/ui/Canvas.h"
#include "framework/ui/Control.h"

namespace fw {

// A control that is only a drawing surface.
class PaintBox : public Control {
public:
    explicit PaintBox(Component* owner) : Control(owner) {}
    // The surface, made by the widgetset on first use.
    Canvas& GetCanvas();

private:
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace fw
