/*
 * Works out role, name and states from the control tree on each call and stores nothing, so a
 * result holds only until the model next changes. Describe takes the role from the first row of
 * Roles that matches, and that role decides whether the name comes from NamingControl or from the
 * control itself. StatesOf is independent of this and climbs the parent chain up to the form.
 */
#include "framework/ui/AccessibleDescription.h"

#include <algorithm>
#include <utility>

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/Memo.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StatusBar.h"

namespace fw::accessible {

namespace {

// Also true for classes derived from T, so where two rows of Roles could match, the earlier one
// wins.
template <typename T>
bool Is(const Control& control) {
    return dynamic_cast<const T*>(&control) != nullptr;
}

// The cast is unchecked: this may only be called once Is<Form> has matched, which its row in Roles
// ensures.
Role FormRole(const Control& control) {
    return static_cast<const Form&>(control).Border() == FormBorder::Dialog ? Role::Dialog : Role::Frame;
}

// Wraps a constant role in a function, so that its rows hold the same pointer type as the form
// row.
template <Role R>
Role Fixed(const Control&) {
    return R;
}

// One row per kind of control: forms first, as windows are derived kinds.
const std::pair<bool (*)(const Control&), Role (*)(const Control&)> Roles[] = {
    {Is<Form>, FormRole},
    {Is<GroupBox>, Fixed<Role::Panel>},
    {Is<Panel>, Fixed<Role::Panel>},
    {Is<Label>, Fixed<Role::Label>},
    {Is<Edit>, Fixed<Role::Text>},
    {Is<Memo>, Fixed<Role::Text>},
    {Is<ComboBox>, Fixed<Role::ComboBox>},
    {Is<Button>, Fixed<Role::PushButton>},
    {Is<StatusBar>, Fixed<Role::StatusBar>},
    {Is<Image>, Fixed<Role::Image>},
    {Is<PaintBox>, Fixed<Role::Drawing>},
};

Role RoleOf(const Control& control) {
    for (const auto& [is, role] : Roles)
        if (is(control)) return role(control);
    // A control of a kind without a row, such as a plain Control, is told as a panel.
    return Role::Panel;
}

// Fields and lists are named by what stands before or around them.
bool NamedByNeighbour(Role role) { return role == Role::Text || role == Role::ComboBox; }

// A status bar goes by its first panel and never by its own text; without panels its name is
// empty.
String OwnName(const Control& control) {
    if (const auto* bar = dynamic_cast<const StatusBar*>(&control))
        return bar->Panels().empty() ? String() : bar->Panels().front().Text;
    return control.Text();
}

// Gives nullptr when the outermost parent is no form, as for a control that has not been placed on
// one yet.
const Form* FormOf(const Control& control) {
    const Control* top = &control;
    while (top->Parent()) top = top->Parent();
    return dynamic_cast<const Form*>(top);
}

}  // namespace

const Control* NamingControl(const Control& control) {
    const Control* parent = control.Parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->Children();
    auto at = std::find(siblings.begin(), siblings.end(), &control);
    // The first child has nothing before it, so at - 1 is read only past begin. For children
    // Label, Edit, Edit the first Edit gets the label, while the second follows an Edit and falls
    // through to the group box test.
    if (at != siblings.begin() && at != siblings.end() && Is<Label>(**(at - 1))) return *(at - 1);
    if (!Is<GroupBox>(*parent)) return nullptr;
    auto focusable = std::count_if(siblings.begin(), siblings.end(), [](const Control* c) { return c->Focusable(); });
    return focusable == 1 && control.Focusable() ? parent : nullptr;
}

Description Describe(const Control& control) {
    Description description;
    description.Kind = RoleOf(control);
    if (NamedByNeighbour(description.Kind))
        if (const Control* naming = NamingControl(control)) {
            description.Name = naming->Text();
            description.LabelledBy = naming;
            return description;
        }
    // A field's own text is what was typed into it, not its name, so an unlabelled field keeps an
    // empty name. An unlabelled combo box still gets its text.
    if (description.Kind != Role::Text) description.Name = OwnName(control);
    return description;
}

States StatesOf(const Control& control) {
    States states;
    states.Enabled = true;
    states.Showing = true;
    for (const Control* c = &control; c; c = c->Parent()) {
        states.Enabled = states.Enabled && c->Enabled();
        states.Showing = states.Showing && c->Visible();
    }
    const Form* form = FormOf(control);
    // A hidden form can still have its visible flag set, so the form's own Showing must agree too.
    states.Showing = states.Showing && form && form->Showing();
    states.Focusable = control.Focusable();
    states.Focused = form && form->ActiveControl() == &control;
    return states;
}

}  // namespace fw::accessible
