#pragma once
// What a screen reader is told of a control, from its model alone: its
// role, its name and the control that names it, and its states. Each
// widgetset's accessibility layer maps these to the platform's own terms.
#include "framework/ui/AccessibleRole.h"
#include "framework/ui/Control.h"

namespace fw::accessible {

struct Description {
    Role Kind = Role::Panel;
    String Name;
    // The control whose text is the name (a label, a group box); nullptr
    // when the control names itself.
    const Control* LabelledBy = nullptr;
};

Description Describe(const Control& control);

// The control that names a field: the label placed right before it among
// its parent's children (as a window description lists them), else the
// group box around it when the field is its only one that takes the focus.
const Control* NamingControl(const Control& control);

States StatesOf(const Control& control);

}  // namespace fw::accessible
