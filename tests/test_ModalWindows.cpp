// While a modal window is open (the About box, a question, an alert), the
// main window behind it takes no user action, from a person or a screen
// reader: nothing written, nothing opened, no box stacked.
#include <gtest/gtest.h>

#include "app/Aboutman.h"
#include "tests/support/MainWindowTest.h"

using namespace test_support;

namespace {

class ModalWindowTest : public MainWindowTest {
protected:
    ModalWindowTest() : MainWindowTest(0) {}

    void LoadAndPickTheFirst() {
        Load(rosterPath);
        fw::user::Pick(*form.ComboBox1, 0);
    }

    // Every kind of action on the main window, each refused.
    void ActBehindTheModalWindow() {
        const std::size_t messages = widgetset.Messages.size(), dialogs = widgetset.DialogFilters.size();
        const fw::String stipend = form.Edit2->Text();
        const int picked = form.ComboBox1->ItemIndex();
        fw::Control* focused = form.ActiveControl();
        const bool shown = form.Showing();
        Bytes onDisk = ReadBytes(rosterPath);

        fw::user::Click(*form.Button3);  // write
        fw::user::Click(*form.Button1);  // load
        fw::user::Click(*form.Button6);  // About
        fw::user::Type(*form.Edit2, "7");
        fw::user::Pick(*form.ComboBox1, 5);
        EXPECT_FALSE(fw::user::Focus(*form.Edit3));
        EXPECT_FALSE(fw::user::Press(*form.Edit4));
        fw::user::Tab(form, true);
        fw::user::CloseBox(form);

        EXPECT_EQ(widgetset.Messages.size(), messages);
        EXPECT_EQ(widgetset.DialogFilters.size(), dialogs);
        EXPECT_EQ(form.Edit2->Text(), stipend);
        EXPECT_EQ(form.ComboBox1->ItemIndex(), picked);
        EXPECT_EQ(form.ActiveControl(), focused);
        EXPECT_EQ(form.Showing(), shown);
        EXPECT_EQ(ReadBytes(rosterPath), onDisk);
        acted = true;
    }

    bool acted = false;
};

TEST_F(ModalWindowTest, TheAboutBoxKeepsTheMainWindowFromActions) {
    form.Show();
    widgetset.WhileNextModal([&](fw::Form&) { ActBehindTheModalWindow(); });
    fw::user::Click(*form.Button6);
    EXPECT_TRUE(acted);
}

TEST_F(ModalWindowTest, TheAlertOfARefusedValueKeepsTheMainWindowFromActions) {
    form.Show();
    LoadAndPickTheFirst();
    fw::user::Type(*form.Edit1, "300");
    widgetset.WhileNextMessage([&] { ActBehindTheModalWindow(); });
    fw::user::Focus(*form.Edit2);
    EXPECT_TRUE(acted);
    ASSERT_EQ(widgetset.Messages.size(), 1u);
    EXPECT_EQ(widgetset.Messages.back().Caption, "入力確認");
}

TEST_F(ModalWindowTest, TheOverwriteQuestionKeepsTheMainWindowFromActions) {
    form.Show();
    LoadAndPickTheFirst();
    Bytes changed = original;
    changed[14] ^= 1;
    WriteBytes(rosterPath, changed);
    widgetset.AnswerNextMessage(fw::MessageAnswer::No);
    widgetset.WhileNextMessage([&] { ActBehindTheModalWindow(); });
    fw::user::Click(*form.Button3);
    EXPECT_TRUE(acted);
    EXPECT_EQ(widgetset.Messages.size(), 1u);  // the question alone
    EXPECT_EQ(ReadBytes(rosterPath), changed);
}

// Once the box is answered the window takes actions again.
TEST_F(ModalWindowTest, TheWindowTakesActionsAgainOnceTheBoxIsAnswered) {
    LoadAndPickTheFirst();
    fw::user::Type(*form.Edit1, "300");
    fw::user::Focus(*form.Edit2);
    EXPECT_EQ(form.Edit1->Text(), "0");
    fw::user::Type(*form.Edit2, "7");
    EXPECT_EQ(form.Edit2->Text(), "7");
    EXPECT_EQ(form.ActiveControl(), form.Edit2);
}

}  // namespace
