#pragma once
#include "framework/ui/Control.h"

namespace fw {

// A framed container with its caption in the frame's top edge.
class GroupBox : public Control {
public:
    explicit GroupBox(Component* owner) : Control(owner) {}
};

}  // namespace fw
