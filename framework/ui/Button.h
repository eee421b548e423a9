/*
 * A control that can take the focus from the start, with a click event.
 */
#pragma once
#include "framework/ui/Control.h"

namespace fw {

class Button : public Control {
public:
    explicit Button(Component* owner) : Control(owner) { SetTabOrder(0); }
    NotifyEvent OnClick;
};

}  // namespace fw
