// The main window headless: loading, listing and moving between warlords,
// through the same doors a person uses.
#include <gtest/gtest.h>

#include "components/qovfileio.h"
#include "editor/Unit1.h"
#include "roster/RosterFormat.h"
#include "framework/ui/UserInput.h"
#include "tests/support/MainWindowTest.h"
#include "tools/sample_roster.h"

using namespace test_support;
namespace sr = sample_roster;

namespace {

class BrowseTest : public MainWindowTest {
protected:
    BrowseTest() : MainWindowTest(7) {}

    // Edit6 is not among them, so the last two places belong to Edit7 and Edit8.
    std::vector<fw::String> FieldTexts() {
        return {form.Edit1->Text(), form.Edit2->Text(), form.Edit3->Text(), form.Edit4->Text(),
                form.Edit5->Text(), form.Edit7->Text(), form.Edit8->Text()};
    }

    // Reads the loaded image in memory, not the file. Record 20, position 14 is byte 20 * 32 + 14
    // = 654. Offset stays where this puts it, so code that reads afterwards must set its own.
    int ImageByte(int record, int position) {
        form.QovFileDump1->Offset = record * roster::RecordSize;
        return form.QovFileDump1->ReadByte(position);
    }
};

TEST_F(BrowseTest, BeforeTheFirstLoadOnlyLoadExitHelpAndAboutAreEnabled) {
    std::vector<std::pair<fw::Control*, bool>> expected = {
        {form.Button1, true}, {form.Button2, false}, {form.Button3, false}, {form.Button4, true},
        {form.Button5, true}, {form.Button6, true},  {form.ComboBox1, false}, {form.Edit1, false},
        {form.Edit2, false},  {form.Edit3, false},   {form.Edit4, false},  {form.Edit5, false},
        {form.Edit7, false},  {form.Edit8, false}};
    for (auto [control, enabled] : expected) EXPECT_EQ(control->Enabled(), enabled) << control->Name;
    // Before a load the index is 0; after one it is -1, which stands for no warlord shown.
    EXPECT_EQ(form.CurrentIndex, 0);
}

TEST_F(BrowseTest, LoadListsEveryRecordNameAndSelectsNothing) {
    fw::user::Type(*form.Edit1, "99");  // disabled: ignored
    Load(rosterPath);

    ASSERT_EQ(form.ComboBox1->Items().size(), 842u);
    EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form.CurrentIndex, -1);
    EXPECT_EQ(form.StatusBar1->Panels().at(0).Text, rosterPath);
    EXPECT_EQ(widgetset.DialogFilters.at(0), "セーブデータ（BUSYO.BIN）|busyo.bin");
    EXPECT_TRUE(form.Button3->Enabled());
    EXPECT_TRUE(form.Edit8->Enabled());
    // A load leaves the fields alone, so these are the zeros from before it; they also show that
    // the typed 99 was ignored.
    EXPECT_EQ(FieldTexts(), std::vector<fw::String>(7, "0"));

    const auto& items = form.ComboBox1->Items();
    EXPECT_EQ(items[sr::kFirstRecord], sr::kFirstName);
    EXPECT_EQ(items[sr::kEmptyNameRecord], "");
    EXPECT_EQ(items[sr::kZeroGapNameRecord], sr::kZeroGapName);
    EXPECT_EQ(items[sr::kSixCharNameRecord], sr::kSixCharName);
    EXPECT_EQ(items[sr::kBackslashTrailNameRecord], sr::kBackslashTrailName);
    // The last name is taken straight from the file: record 841 starts at 841 * 32 = 26912, and
    // its name takes 12 bytes. Zero bytes are skipped wherever they stand, not treated as the end.
    Bytes bytes = ReadBytes(rosterPath);
    std::string last;
    for (int i = 26912; i < 26912 + 12; ++i)
        if (bytes[i]) last += static_cast<char>(bytes[i]);
    EXPECT_EQ(items[841], last);
}

TEST_F(BrowseTest, PickingShowsTheSevenAttributesInDecimal) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, sr::kUpperBoundsRecord);
    EXPECT_EQ(FieldTexts(), (std::vector<fw::String>{"100", "255", "16", "16", "16", "50", "50"}));
    fw::user::Pick(*form.ComboBox1, sr::kAgeOutOfRangeRecord);
    EXPECT_EQ(form.Edit1->Text(), "200");  // shown unchanged, though out of range
    fw::user::Pick(*form.ComboBox1, sr::kEmptyNameRecord);
    EXPECT_EQ(form.CurrentIndex, sr::kEmptyNameRecord);
}

TEST_F(BrowseTest, ChangingTheSelectionCommitsTheFieldsToTheWarlordShown) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 20);
    fw::user::Type(*form.Edit1, "55");
    fw::user::Type(*form.Edit2, "$10");
    // Picking 21 first stores the fields into record 20, then shows 21. The "$10" is read as
    // hexadecimal, so it is stored as 16 and comes back in decimal.
    fw::user::Pick(*form.ComboBox1, 21);
    EXPECT_EQ(ImageByte(20, 14), 55);
    EXPECT_EQ(ImageByte(20, 18), 16);
    fw::user::Pick(*form.ComboBox1, 20);
    EXPECT_EQ(form.Edit1->Text(), "55");
    EXPECT_EQ(form.Edit2->Text(), "16");
}

TEST_F(BrowseTest, TheFirstSelectionAfterALoadCommitsNothing) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 30);
    fw::user::Type(*form.Edit1, "77");
    Load(rosterPath);  // a second load discards the unwritten edit
    EXPECT_EQ(form.Edit1->Text(), "77");
    // The load has set the index to -1, so the 77 still in the field has no warlord to go to.
    fw::user::Pick(*form.ComboBox1, 31);
    Bytes image;
    // ReadByte counts from Offset, so it must be 0 for the loop to cover the whole image, the 7
    // bytes after the last record included.
    form.QovFileDump1->Offset = 0;
    for (int i = 0; i < form.QovFileDump1->GetSize(); ++i) image.push_back(form.QovFileDump1->ReadByte(i));
    EXPECT_EQ(image, ReadBytes(rosterPath));
}

TEST_F(BrowseTest, CancelledOrFailedLoadKeepsTheRosterShownAndTakesTheNewName) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 40);
    std::string missing = (dir.Path() / "none" / "busyo.bin").string();

    struct Case {
        std::optional<std::string> answer;
        fw::String name;
    };
    // No answer means the dialog was cancelled. It takes the same path as a file that cannot be
    // opened, only with an empty name, so the message has two blanks in a row.
    for (const Case& c : {Case{std::nullopt, ""}, Case{missing, missing}}) {
        Load(c.answer);
        EXPECT_EQ(widgetset.Messages.back().Text, "ﾌｧｲﾙ " + c.name + " は開けません");
        EXPECT_EQ(widgetset.Messages.back().Caption, "vokta");
        EXPECT_EQ(widgetset.Messages.back().Icon, fw::MessageIcon::None);
        EXPECT_EQ(form.StatusBar1->Panels().at(0).Text, c.name);
        EXPECT_EQ(form.QovFileDump1->FileName, c.name);
        EXPECT_EQ(form.ComboBox1->Items().size(), 842u);
        EXPECT_EQ(form.ComboBox1->ItemIndex(), 40);
        EXPECT_EQ(form.CurrentIndex, 40);
    }
}

TEST_F(BrowseTest, AShortFileIsRefusedNamingItsSizeAndTheRosterShownStays) {
    Load(rosterPath);
    std::string shortPath = dir / "short.bin";
    // One record too few: 841 * 32 = 26912 bytes, the size the message has to name, where 842
    // records need 26944.
    WriteBytes(shortPath, sr::MakeSampleRoster(841));
    Load(shortPath);
    EXPECT_NE(widgetset.Messages.back().Text.find(shortPath), std::string::npos);
    EXPECT_NE(widgetset.Messages.back().Text.find("26912"), std::string::npos);
    EXPECT_EQ(form.QovFileDump1->GetSize(), 842 * 32 + 7);
    EXPECT_EQ(form.ComboBox1->Items().size(), 842u);
}

TEST_F(BrowseTest, AFieldThatIsNotANumberStopsTheSelectionChangeMidway) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 50);
    // The only way past the field's own check: leave it with a number, then
    // take that typing back with Clear.
    fw::user::Type(*form.Edit3, " abc ");
    fw::user::Focus(*form.Button1);
    fw::user::Type(*form.Edit3, "7");
    fw::user::Click(*form.Button2);
    // The rest depends on this text being in place: with a number in the field the selection
    // change would go through and prove nothing.
    ASSERT_EQ(form.Edit3->Text(), " abc ");
    fw::user::Type(*form.Edit1, "42");
    // Taken after the 42 is typed, so the comparison at the end shows that the failed change
    // neither loaded record 51 nor reset any field.
    std::vector<fw::String> shown = FieldTexts();
    int loyaltyBefore = ImageByte(50, 17);

    fw::user::Pick(*form.ComboBox1, 51);

    const fw::ShownMessage& error = widgetset.Messages.back();
    // The refusal quotes the text without its outer blanks, and the handler that shows it adds the
    // full stop.
    EXPECT_EQ(error.Text, "'abc' は整数ではありません.");
    EXPECT_EQ(error.Caption, "vokta");
    EXPECT_EQ(error.Icon, fw::MessageIcon::Error);
    // Fields are stored one after another with nothing rolled back: Edit1 is in the image before
    // Edit3 fails.
    EXPECT_EQ(ImageByte(50, 14), 42);  // earlier fields were stored
    EXPECT_EQ(ImageByte(50, 17), loyaltyBefore);
    // The two indexes now disagree: the list stands on 51, while the fields still belong to
    // warlord 50.
    EXPECT_EQ(form.CurrentIndex, 50);
    EXPECT_EQ(form.ComboBox1->ItemIndex(), 51);
    EXPECT_EQ(FieldTexts(), shown);
}

}  // namespace
