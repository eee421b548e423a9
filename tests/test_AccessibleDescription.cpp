// What a screen reader is told of the windows' controls: roles, names and
// the controls that name them, and states, from the models alone.
#include <gtest/gtest.h>

#include "framework/ui/AccessibleDescription.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "app/Aboutman.h"
#include "tests/support/MainWindowTest.h"

using fw::accessible::Describe;
using fw::accessible::Role;
using fw::accessible::StatesOf;

namespace {

// Checks the role, name, labelling control and states that Describe and StatesOf derive from the
// control models. The main window tests build on MainWindowTest, whose Load fills the window from
// a sample roster; some look at the window before loading, because its status text and enabled
// fields depend on it. One test builds a small group box by hand to isolate the labelling rule,
// and the last describes an About box that is never shown.
class AccessibleMainWindow : public test_support::MainWindowTest {
protected:
    AccessibleMainWindow() : MainWindowTest(0) {}
};

struct Expected {
    const char* Control;
    Role Kind;
    const char* Name;
    // When set, Name must be the text of this control, as with Edit1 and Label1 sharing one
    // caption.
    const char* LabelledBy;  // nullptr: named by itself
};

TEST_F(AccessibleMainWindow, EveryControlHasTheRoleAndNameItShows) {
    const Expected cases[] = {
        {"Form1", Role::Frame, "ヴォクタル", nullptr},
        {"GroupBox1", Role::Panel, "武将名", nullptr},
        {"ComboBox1", Role::ComboBox, "武将名", "GroupBox1"},
        {"GroupBox2", Role::Panel, "武将情報", nullptr},
        {"Label1", Role::Label, "年齢", nullptr},
        {"Edit1", Role::Text, "年齢", "Label1"},
        {"Edit2", Role::Text, "棒録", "Label2"},
        {"Edit3", Role::Text, "忠誠度", "Label3"},
        {"Edit4", Role::Text, "軍事", "Label4"},
        {"Edit5", Role::Text, "内政", "Label5"},
        {"Edit7", Role::Text, "兵士", "Label7"},
        {"Edit8", Role::Text, "鉄砲", "Label8"},
        {"Button1", Role::PushButton, "ファイル読み込み", nullptr},
        {"Button6", Role::PushButton, "Ａｂｏｕｔ", nullptr},
        {"StatusBar1", Role::StatusBar, "", nullptr},
    };
    for (const Expected& expected : cases) {
        SCOPED_TRACE(expected.Control);
        // Find looks up the controls in the form, so the form itself is picked by comparing names:
        // "Form1" gives form, "Edit1" goes through Find.
        fw::Control& control = expected.Control == form.Name ? form : form.Find<fw::Control>(expected.Control);
        fw::accessible::Description description = Describe(control);
        EXPECT_EQ(description.Kind, expected.Kind);
        EXPECT_EQ(description.Name, expected.Name);
        if (expected.LabelledBy) {
            // Guards the dereference below; a failure ends the whole test, not just this case.
            ASSERT_NE(description.LabelledBy, nullptr);
            EXPECT_EQ(description.LabelledBy->Name, expected.LabelledBy);
        } else {
            EXPECT_EQ(description.LabelledBy, nullptr);
        }
    }
}

TEST_F(AccessibleMainWindow, TheStatusBarIsNamedByItsPanel) {
    Load(rosterPath);
    EXPECT_EQ(Describe(*form.StatusBar1).Name, form.StatusBar1->Panels().front().Text);
    // Without this, the comparison above would also pass with two empty texts.
    EXPECT_FALSE(Describe(*form.StatusBar1).Name.empty());
}

TEST_F(AccessibleMainWindow, StatesFollowTheFocusTheParentsAndTheShownForm) {
    // The form has been built but not shown yet, so its controls don't count as showing.
    EXPECT_FALSE(StatesOf(*form.Edit1).Showing);
    EXPECT_FALSE(StatesOf(*form.Edit1).Enabled);  // until a roster is loaded
    form.Show();
    Load(rosterPath);
    ASSERT_TRUE(fw::user::Focus(*form.Edit1));
    // A copy of the states at this moment; the changes made to the group box below don't reach it.
    auto edit = StatesOf(*form.Edit1);
    EXPECT_TRUE(edit.Enabled && edit.Focusable && edit.Focused && edit.Showing);
    EXPECT_FALSE(StatesOf(*form.Edit2).Focused);
    auto label = StatesOf(form.Find<fw::Label>("Label1"));
    EXPECT_FALSE(label.Focusable);
    // Only the parent is changed here and below. Edit2 keeps its own settings, so its states must
    // take the group box into account.
    form.Find<fw::GroupBox>("GroupBox2").SetEnabled(false);
    EXPECT_FALSE(StatesOf(*form.Edit2).Enabled);
    form.Find<fw::GroupBox>("GroupBox2").SetVisible(false);
    EXPECT_FALSE(StatesOf(*form.Edit2).Showing);
}

TEST(AccessibleDescription, AFieldWithoutALabelBeforeItHasNoName) {
    // Declared before its children, so it is destroyed after them.
    fw::GroupBox box(nullptr);
    fw::Edit first(nullptr), second(nullptr);
    fw::Label label(nullptr);
    label.SetText("後");
    // The order of parenting matters: the label comes after first and before second. The casts
    // give the list a single element type.
    for (fw::Control* control : {static_cast<fw::Control*>(&first), static_cast<fw::Control*>(&label),
                                 static_cast<fw::Control*>(&second)})
        control->SetParent(&box);
    // The box gets a caption so that the empty name below can't simply come from an empty box
    // text.
    box.SetText("枠");
    // Two fields in the box: the box names neither; the label names the
    // field after it only.
    EXPECT_EQ(Describe(first).Name, "");
    EXPECT_EQ(Describe(first).LabelledBy, nullptr);
    EXPECT_EQ(Describe(second).LabelledBy, &label);
}

TEST_F(AccessibleMainWindow, TheAboutBoxIsADialogWithItsCreditsReadable) {
    // Built directly and given no timer tick, so the credits must be readable before a single
    // frame is drawn.
    TfrmAboutMan box(nullptr);
    EXPECT_EQ(Describe(box).Kind, Role::Dialog);
    fw::accessible::Description credits = Describe(*box.pbxView);
    EXPECT_EQ(credits.Kind, Role::Drawing);
    // A search rather than an exact match, since the name holds several credit lines and their
    // leading spaces may vary.
    EXPECT_NE(credits.Name.find("改造プログラム"), fw::String::npos);
    EXPECT_NE(credits.Name.find("Version 1.00"), fw::String::npos);
    EXPECT_EQ(Describe(*box.Button1).Name, "OK");
}

}  // namespace
