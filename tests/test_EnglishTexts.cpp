// Both windows and the main window's boxes under the English catalogue:
// every text a person reads is English, the roster's names stay as they
// are; without a catalogue every text is the Japanese of the descriptions.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Aboutman.h"
#include "framework/ui/UserInput.h"
#include "roster/RosterFormat.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/MainWindowTest.h"

using namespace test_support;
namespace sr = sample_roster;

namespace {

// Compares the texts of the windows and message boxes with and without the English catalogue.
// ShownTexts gathers what a form shows and IsAscii stands in for "is English", since Japanese text
// in CP932 has bytes of 0x80 or more. EnglishWindowTest has one main window made before the
// catalogue and one after, so both languages can be checked side by side. Messages pile up in the
// widget set, so each test counts them in order.
bool IsAscii(const fw::String& text) {
    // Where char is signed, such bytes would be negative and pass as below 0x80 without the cast.
    // An empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every text of form's controls, each with the control's name.
std::vector<std::pair<std::string, fw::String>> ShownTexts(fw::Form& form) {
    // The form comes first by hand, as the loop visits only its components.
    std::vector<std::pair<std::string, fw::String>> texts{{form.Name, form.Text()}};
    for (fw::Component* component : form.Components()) {
        if (auto* control = dynamic_cast<fw::Control*>(component)) texts.push_back({control->Name, control->Text()});
        // A memo's lines are added one by one besides its Text(), so a failure prints the very
        // line at fault.
        if (auto* memo = dynamic_cast<fw::Memo*>(component))
            for (const fw::String& line : memo->Lines()) texts.push_back({memo->Name, line});
        if (auto* dialog = dynamic_cast<fw::OpenDialog*>(component)) texts.push_back({dialog->Name, dialog->Filter});
    }
    return texts;
}

class EnglishTest : public MainWindowTest {
protected:
    EnglishTest() : MainWindowTest(0) {}
};

// The window is made before the catalogue is in use: a second, made after.
class EnglishWindowTest : public EnglishTest {
protected:
    // Must stay above englishForm: members are made in order, so the catalogue is in use when that
    // window takes its texts. They go in reverse, the window before the catalogue.
    EnglishInUse english;
    TForm1 englishForm{nullptr};
};

TEST_F(EnglishWindowTest, EveryTextOfBothWindowsIsEnglishAndTheJapaneseOneIsAsBefore) {
    for (const auto& [name, text] : ShownTexts(englishForm)) EXPECT_TRUE(IsAscii(text)) << name << ": " << text;
    EXPECT_EQ(englishForm.Button1->Text(), "Load file");
    EXPECT_EQ(englishForm.OpenDialog1->Filter, "Saved data (BUSYO.BIN)|busyo.bin");
    // The first window keeps its Japanese captions even while the catalogue is in use.
    EXPECT_EQ(form.Button1->Text(), "ファイル読み込み");
    EXPECT_EQ(form.OpenDialog1->Filter, "セーブデータ（BUSYO.BIN）|busyo.bin");

    widgetset.WhileNextModal([&](fw::Form& box) {
        for (const auto& [name, text] : ShownTexts(box)) EXPECT_TRUE(IsAscii(text)) << name << ": " << text;
        EXPECT_EQ(dynamic_cast<TfrmAboutMan&>(box).Label1->Text(), "About Vokta");
    });
    ShowAboutBox(englishForm);
}

TEST_F(EnglishWindowTest, TheBoxesSpeakEnglishAndTheNamesStayJapanese) {
    // The answer is queued first because the click opens the dialog at once.
    widgetset.AnswerNextOpenDialog(rosterPath);
    fw::user::Click(*englishForm.Button1);
    EXPECT_EQ(englishForm.ComboBox1->Items()[sr::kFirstRecord], sr::kFirstName);

    fw::user::Pick(*englishForm.ComboBox1, sr::kFirstRecord);
    fw::user::Focus(*englishForm.Edit3);
    // 17 is one more than the highest value allowed, 16.
    fw::user::Type(*englishForm.Edit3, "17");
    fw::user::Focus(*englishForm.Edit4);  // leaving the field runs its check
    ASSERT_EQ(widgetset.Messages.size(), 1u);
    EXPECT_EQ(widgetset.Messages[0].Text, "Invalid value. The valid values are 0 to 16.");
    EXPECT_EQ(widgetset.Messages[0].Caption, "Input check");

    // Answering No keeps the window open, so the write button can still be clicked below.
    widgetset.AnswerNextMessage(fw::MessageAnswer::No);
    fw::user::Click(*englishForm.Button4);
    ASSERT_EQ(widgetset.Messages.size(), 2u);
    EXPECT_EQ(widgetset.Messages[1].Text, "Do you want to quit?");

    fw::user::Click(*englishForm.Button3);
    ASSERT_EQ(widgetset.Messages.size(), 3u);
    EXPECT_EQ(widgetset.Messages[2].Text, "The data has been written.");
}

TEST_F(EnglishTest, AFileMessageOfTheComponentsIsEnglishAndTheJapaneseOneIsAsBefore) {
    const std::string missing = dir / "missing.bin";
    Load(missing);
    {
        // In use for this block only. The same window loads the same missing file both times, so
        // the message's language is chosen when it is shown, not when the window is made.
        EnglishInUse english;
        Load(missing);
    }
    ASSERT_EQ(widgetset.Messages.size(), 2u);
    // Only the beginning is compared, leaving whatever follows the path open.
    EXPECT_TRUE(widgetset.Messages[0].Text.starts_with("ﾌｧｲﾙ " + missing + " は開けません")) << widgetset.Messages[0].Text;
    EXPECT_TRUE(widgetset.Messages[1].Text.starts_with("Cannot open the file " + missing))
        << widgetset.Messages[1].Text;
}

}  // namespace
