// The user-input door: focus and exit events, the edit's undo memory, and
// failures shown by the default error display.
#include <gtest/gtest.h>

#include "framework/description/WindowDescription.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/UserInput.h"
#include "tests/support/HeadlessApp.h"

using namespace test_support;

namespace {

class UserInputTest : public HeadlessApp {
protected:
    UserInputTest() : form(nullptr) {
        fw::BuildFromDescription(form, 
            "form F box=0,0,200,100\n"
            "  edit A box=0,0,50,20 tab=0 OnExit=Exit\n"
            "  edit B box=0,30,50,20 tab=1 OnExit=Exit\n"
            "  button C box=0,60,50,20 tab=2 OnClick=Click\n",
            {{{"Exit", [this](fw::Component& sender) { Record("exit " + sender.Name); }},
              {"Click", [this](fw::Component&) { Record("click"); }}},
             {},
             {}});
        a = &form.Find<fw::Edit>("A");
        b = &form.Find<fw::Edit>("B");
        c = &form.Find<fw::Button>("C");
        form.Show();
    }

    void Record(const std::string& event) {
        events.push_back(event);
        if (failNextExit) {
            failNextExit = false;
            throw fw::ConversionError("'x' は整数ではありません");
        }
    }

    fw::Form form;
    fw::Edit* a;
    fw::Edit* b;
    fw::Button* c;
    std::vector<std::string> events;
    bool failNextExit = false;
};

TEST_F(UserInputTest, LeavingAFieldRunsItsExitBeforeTheClick) {
    EXPECT_EQ(form.ActiveControl(), a);
    fw::user::Type(*b, "1");
    fw::user::Click(*c);
    fw::user::Tab(form, true);
    EXPECT_EQ(events, (std::vector<std::string>{"exit A", "exit B", "click"}));
    EXPECT_EQ(form.ActiveControl(), a);
}

TEST_F(UserInputTest, AFailingExitKeepsTheFocusAndDropsTheAction) {
    failNextExit = true;
    fw::user::Click(*c);
    EXPECT_EQ(events, (std::vector<std::string>{"exit A"}));
    EXPECT_EQ(form.ActiveControl(), a);
    ASSERT_EQ(widgetset.Messages.size(), 1u);
    EXPECT_EQ(widgetset.Messages[0].Text, "'x' は整数ではありません.");
    EXPECT_EQ(widgetset.Messages[0].Icon, fw::MessageIcon::Error);
}

TEST_F(UserInputTest, AClickWhoseFocusChangeBroughtUpABoxIsLost) {
    a->OnExit = [](fw::Component&) { fw::App().ShowMessage("out of range"); };
    fw::user::Click(*c);
    EXPECT_EQ(form.ActiveControl(), c);  // the focus moved,
    EXPECT_TRUE(events.empty());          // but the box took the click
    fw::user::Click(*c);
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

// A mouse press is the first half of a click: it is lost by the same rule,
// before the widget sees it.
TEST_F(UserInputTest, APressIsLostWhenItsFocusChangeFailsOrBringsUpABox) {
    EXPECT_TRUE(fw::user::Press(*a));  // the control that has the focus
    a->OnExit = [](fw::Component&) { fw::App().ShowMessage("out of range"); };
    EXPECT_FALSE(fw::user::Press(*b));
    EXPECT_EQ(form.ActiveControl(), b);  // the focus moved; the box took the press
    EXPECT_TRUE(fw::user::Press(*c));
    EXPECT_EQ(form.ActiveControl(), c);

    failNextExit = true;
    c->OnExit = [this](fw::Component& sender) { Record("exit " + sender.Name); };
    EXPECT_FALSE(fw::user::Press(*a));
    EXPECT_EQ(form.ActiveControl(), c);

    c->SetTabOrder(-1);  // a control that takes no focus: the press goes on
    EXPECT_TRUE(fw::user::Press(*c));
}

TEST_F(UserInputTest, DisabledControlsIgnoreTheUser) {
    b->SetEnabled(false);
    c->SetEnabled(false);
    fw::user::Type(*b, "1");
    fw::user::Click(*c);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b->Text(), "");
}

TEST_F(UserInputTest, EditUndoRemembersTheTextBeforeTheLastUserChange) {
    a->SetText("45");
    a->Undo();
    EXPECT_EQ(a->Text(), "45");  // a program write leaves nothing to undo

    fw::user::Type(*a, "9");
    fw::user::Type(*a, "99");  // one run of typing is one change
    a->Undo();
    EXPECT_EQ(a->Text(), "45");
    a->Undo();
    EXPECT_EQ(a->Text(), "99");

    a->SetText("99");  // the same text: memory kept
    a->Undo();
    EXPECT_EQ(a->Text(), "45");
    a->SetText("0");  // a different text: memory emptied
    a->Undo();
    EXPECT_EQ(a->Text(), "0");

    fw::user::Type(*a, "1");
    fw::user::Focus(*b);
    fw::user::Type(*a, "12");  // typing after the focus came back is a new change
    a->Undo();
    EXPECT_EQ(a->Text(), "1");
}

// 16, then 5 typed and left, then 5 typed over it and left: the last change
// was 5 over 5, so undo keeps 5.
TEST_F(UserInputTest, EditUndoAfterTypingTheSameTextKeepsIt) {
    a->SetText("16");
    fw::user::Type(*a, "5");
    fw::user::Focus(*b);
    fw::user::Type(*a, "5");
    fw::user::Focus(*b);
    a->Undo();
    EXPECT_EQ(a->Text(), "5");
}

TEST(ApplicationTitle, ComesFromTheProgramFileName) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/games/vokta", "vokta"},
        {"vokta.exe", "vokta"},
        {"VOKTA.EXE", "Vokta"},
        {"xEDITOR.Test.exe", "xeditor"},
        {"./My.Tool.bin", "My"},
        {"/opt/a.b/Vokta", "Vokta"},      // a "." in a folder's name is not the extension's
        {"Aア", "Aア"},                   // ア's trail byte is "A": a character is not lowered byte by byte
        {".hidden", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::TitleFromProgramPath(c.path), c.title) << c.path;
}

}  // namespace
