#pragma once
// The terms a screen reader is told a control in, the same for every
// widgetset (framework/ui/AccessibleDescription.h maps the models to them).
namespace fw::accessible {

enum class Role {
    Frame,       // a form with a sizeable frame
    Dialog,      // a form with a dialog frame, a modal window
    Alert,       // a message box
    Panel,       // a group box or a panel
    Label,       // a static text
    Text,        // an entry field or a multi-line text
    ComboBox,
    PushButton,
    StatusBar,
    Image,
    Drawing,     // a paint box
    List,        // a list of names to pick from
    Document,    // a page of formatted text
};

struct States {
    bool Enabled = false;    // it and its parents
    bool Focusable = false;
    bool Focused = false;    // the form's active control
    bool Showing = false;    // it and its parents visible, on a shown form
};

}  // namespace fw::accessible
