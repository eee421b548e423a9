#pragma once
#include "framework/ui/Control.h"

namespace fw {

// A static text sized to its contents.
class Label : public Control {
public:
    explicit Label(Component* owner) : Control(owner) {}
};

}  // namespace fw
