// The main window's other doors to a load: a roster named on the command
// line and one dropped on the window load as a name confirmed in the file
// dialog does; a drop of anything but one file changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

// First: on Windows it brings in windows.h, whose MessageBox macro every
// header naming the widgetset's MessageBox must then see too.
#include "tests/support/MainWindowTest.h"

#include "components/qovfileio.h"
#include "editor/Unit1.h"
#include "framework/ui/UserInput.h"
#include "shell/EditorStart.h"

using namespace test_support;

namespace {

class OpenTest : public MainWindowTest {
protected:
    OpenTest() : MainWindowTest(0) {}

    // What the user sees of the roster shown, and where a write would go.
    struct Shown {
        std::size_t Items;
        fw::String Status;
        fw::String FileName;
        bool operator==(const Shown&) const = default;
    };
    Shown Now() {
        return {form.ComboBox1->Items().size(), form.StatusBar1->Panels().at(0).Text, form.QovFileDump1->FileName};
    }
};

TEST_F(OpenTest, ANamedRosterLoadsAsAConfirmedDialogNameAndItsFolderIsTheDialogsNext) {
    form.OpenRoster(rosterPath);
    EXPECT_EQ(Now(), (Shown{842, rosterPath, rosterPath}));
    EXPECT_TRUE(widgetset.Messages.empty());
    EXPECT_EQ(form.CurrentIndex, -1);
    EXPECT_TRUE(form.ComboBox1->Enabled());
    EXPECT_EQ(form.OpenDialog1->InitialDir, dir.Path().string());

    // A write straight after it copies the file on disk to its backup first.
    fw::user::Click(*form.Button3);
    EXPECT_EQ(widgetset.Messages.back().Text, "データを書き換えました。");
    EXPECT_EQ(ReadBytes(dir / "busyo.BAK"), original);

    // The next run's dialog opens in that folder too.
    TForm1 nextRun(nullptr);
    widgetset.AnswerNextOpenDialog(std::nullopt);
    fw::user::Click(*nextRun.Button1);
    EXPECT_EQ(nextRun.OpenDialog1->InitialDir, dir.Path().string());
}

TEST_F(OpenTest, TheCommandLinesRosterIsTakenFromTheWorkingDirectory) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    startup::OpenFromCommandLine({startup::CommandLine::Request::Run, "busyo.bin", ""})(form);
    std::filesystem::current_path(before);
    EXPECT_EQ(Now(), (Shown{842, rosterPath, rosterPath}));
    EXPECT_EQ(form.OpenDialog1->InitialDir, dir.Path().string());
    EXPECT_FALSE(startup::OpenFromCommandLine({}));  // no roster named: nothing to do
}

TEST_F(OpenTest, ANamedRosterThatFailsGivesTheDialogsMessageAndTheRosterShownStays) {
    form.OpenRoster(rosterPath);
    const std::string missing = (dir.Path() / "none" / "busyo.bin").string();
    form.OpenRoster(missing);
    EXPECT_EQ(widgetset.Messages.back().Text, "ﾌｧｲﾙ " + missing + " は開けません");
    EXPECT_EQ(Now(), (Shown{842, missing, missing}));
    EXPECT_TRUE(form.ComboBox1->Enabled());
}

TEST_F(OpenTest, OneFileDroppedLoads) {
    fw::user::DropOn(form, fw::Drop{{rosterPath}, {}});
    EXPECT_EQ(Now(), (Shown{842, rosterPath, rosterPath}));
    EXPECT_TRUE(widgetset.Messages.empty());
}

TEST_F(OpenTest, SeveralFilesOrSomethingElseDroppedGiveTheOpenMessageAndChangeNothing) {
    form.OpenRoster(rosterPath);
    fw::user::Pick(*form.ComboBox1, 5);
    const std::string second = dir / "BUSYO.BIN";
    struct Case {
        fw::Drop drop;
        fw::String shown;
    };
    const Case cases[] = {
        {{{rosterPath, second}, {}}, rosterPath + " " + second},
        {{{}, {"https://example.org/busyo.bin"}}, "https://example.org/busyo.bin"},
        {{{rosterPath}, {"text"}}, rosterPath + " text"},
        {{{}, {}}, ""},
        {{{}, {std::string(300, 'a')}}, std::string(200, 'a') + "…"},
    };
    for (const Case& c : cases) {
        fw::user::DropOn(form, c.drop);
        EXPECT_EQ(widgetset.Messages.back().Text, "ﾌｧｲﾙ " + c.shown + " は開けません");
        EXPECT_EQ(Now(), (Shown{842, rosterPath, rosterPath})) << c.shown;
        EXPECT_EQ(form.CurrentIndex, 5);
    }
}

}  // namespace
