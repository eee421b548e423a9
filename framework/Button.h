/*
 * A control that starts at tab order 0 and has a click event.
 */
#pragma once
#include "framework/Control.h"

namespace fw {

class Button : public Control {
public:
    explicit Button(Component* owner) : Control(owner) { TabOrder = 0; }
    NotifyEvent OnClick;
};

}  // namespace fw
