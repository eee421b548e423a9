// Window placement: restored when a window is created, stored when it closes,
// for a plain window under the main window's key and for the About box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "framework/description/WindowDescription.h"
#include "framework/system/Registry.h"
#include "framework/ui/UserInput.h"
#include "shell/Aboutman.h"
#include "shell/Placement.h"
#include "tests/support/TestSupport.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

// A window with the main window's placement handlers and nothing else.
class PlainWindow : public fw::Form {
public:
    explicit PlainWindow(fw::Component* owner) : Form(owner) {
        fw::BuildFromDescription(*this, 
            "form PlainWindow box=716,133,553,395 position=center OnCreate=FormCreate OnClose=FormClose",
            {{{"FormCreate", [this](fw::Component&) { placement::RestorePlacement(*this, placement::MainWindowKey); }}},
             {{"FormClose", [this](fw::Component&, fw::CloseAction&) {
                   placement::StorePlacement(*this, placement::MainWindowKey);
               }}}});
        Created();
    }
};

struct WindowKind {
    const char* Name;
    const char* Key;
    fw::Rect Designed;  // as described, the outer size with the test frame
    std::function<std::unique_ptr<fw::Form>(fw::Component& owner)> Create;
};

void PrintTo(const WindowKind& kind, std::ostream* out) { *out << kind.Name; }

const fw::Size kFrame{8, 30};
const fw::Size kScreen{1280, 1024};

const WindowKind kPlainWindow{"PlainWindow", placement::MainWindowKey, {716, 133, 553, 395},
                              [](fw::Component& owner) { return std::make_unique<PlainWindow>(&owner); }};
const WindowKind kAboutBox{"AboutBox", placement::AboutBoxKey,
                           {489, 354, 344 + kFrame.Width, 302 + kFrame.Height},
                           [](fw::Component& owner) { return std::make_unique<TfrmAboutMan>(&owner); }};

fw::Rect Centred(int width, int height) {
    return {(kScreen.Width - width) / 2, (kScreen.Height - height) / 2, width, height};
}

// How a window came up: right after creation and while shown.
struct Opened {
    fw::Rect Created;
    fw::FormPosition Position = fw::FormPosition::ScreenCenter;
    fw::Rect Shown;
};

class PlacementTest : public HeadlessApp, public ::testing::WithParamInterface<WindowKind> {
protected:
    PlacementTest() {
        widgetset.Frame = kFrame;
        widgetset.Screen = kScreen;
    }

    fs::path HiveFile() const { return dir.Path() / "vokta" / "registry.reg"; }

    void WriteHiveFile(const std::string& text) {
        fs::create_directories(HiveFile().parent_path());
        std::ofstream(HiveFile()) << text;
    }

    // A hive holding the window's key with values.
    void WriteHive(const std::string& values) {
        WriteHiveFile("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\" + std::string(GetParam().Key) + "]\n" + values);
    }

    // Creates the window, shows it modally, lets whileShown act, then closes
    // it by its close box.
    Opened OpenAndClose(const std::function<void(fw::Form&)>& whileShown = {}) {
        std::unique_ptr<fw::Form> window = GetParam().Create(owner);
        Opened opened{window->Bounds(), window->Position(), {}};
        widgetset.WhileNextModal([&](fw::Form& form) {
            opened.Shown = form.Bounds();
            if (whileShown) whileShown(form);
            fw::user::CloseBox(form);
            EXPECT_FALSE(form.Showing()) << "a window must close";
        });
        window->ShowModal();
        return opened;
    }

    fw::Rect Stored() {
        fw::Registry registry;
        EXPECT_TRUE(registry.OpenKey(GetParam().Key, false));
        return {registry.ReadInteger("Left"), registry.ReadInteger("Top"), registry.ReadInteger("Width"),
                registry.ReadInteger("Height")};
    }

    fw::Component owner{nullptr};
};

TEST_P(PlacementTest, FirstRunOpensCentredAtTheDesignedSizeAndStoresOnClose) {
    Opened opened = OpenAndClose();
    const fw::Rect designed = GetParam().Designed;
    EXPECT_EQ(opened.Created, designed);
    EXPECT_EQ(opened.Shown, Centred(designed.Width, designed.Height));
    EXPECT_EQ(Stored(), opened.Shown);
}

TEST_P(PlacementTest, ReopensWhereItWasClosed) {
    const fw::Rect moved{40, 20, 600, 450};
    OpenAndClose([&](fw::Form& form) { form.SetBounds(moved); });
    EXPECT_EQ(Stored(), moved);

    Opened reopened = OpenAndClose();
    EXPECT_EQ(reopened.Position, fw::FormPosition::Designed);
    EXPECT_EQ(reopened.Shown, moved);
}

TEST_P(PlacementTest, OffScreenValuesAreUsedAsStored) {
    WriteHive("\"Top\"=dword:ffffff9c\n\"Left\"=dword:00001388\n\"Width\"=dword:00000190\n\"Height\"=dword:0000012c\n");
    EXPECT_EQ(OpenAndClose().Shown, (fw::Rect{5000, -100, 400, 300}));
}

// Reading stops at the first value that fails; what was applied before stays,
// and the window is still centred with whatever size it has then.
TEST_P(PlacementTest, IncompleteOrBrokenStoreGivesTheCentredPlacement) {
    const fw::Rect designed = GetParam().Designed;
    const fw::Rect topAndLeft{200, 100, designed.Width, designed.Height};
    const std::string top = "\"Top\"=dword:00000064\n", left = "\"Left\"=dword:000000c8\n",
                      width = "\"Width\"=dword:000001f4\n", height = "\"Height\"=dword:00000190\n";
    struct Case {
        const char* What;
        std::function<void()> Plant;
        fw::Rect Created;  // the window's box right after creation
    };
    const Case cases[] = {
        {"no hive", [] {}, designed},
        {"only Top and Left", [&] { WriteHive(top + left); }, topAndLeft},
        {"Width a string", [&] { WriteHive(top + left + "\"Width\"=\"500\"\n" + height); }, topAndLeft},
        {"Height missing", [&] { WriteHive(top + left + width); }, {200, 100, 500, designed.Height}},
        {"Top missing", [&] { WriteHive(left + width + height); }, designed},
        {"Top not a number", [&] { WriteHive("\"Top\"=dword:zz\n" + left + width + height); }, designed},
        {"not a hive", [&] { WriteHiveFile("\x01\x02garbage\n" + top + left + width + height); }, designed},
        {"unreadable hive", [&] { fs::create_directories(HiveFile()); }, designed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Plant();
        testing::internal::CaptureStderr();  // storing over a directory fails
        Opened opened = OpenAndClose();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened.Position, fw::FormPosition::ScreenCenter);
        EXPECT_EQ(opened.Created, c.Created);
        EXPECT_EQ(opened.Shown, Centred(c.Created.Width, c.Created.Height));
        fs::remove_all(HiveFile());
    }
}

TEST_P(PlacementTest, FailedStoreIsReportedAndTheWindowStillCloses) {
    fs::create_directories(dir.Path());
    std::ofstream(dir.Path() / "vokta") << "a file where the hive's folder belongs";
    testing::internal::CaptureStderr();
    OpenAndClose();  // checks that the close box closed it
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("was not stored"), std::string::npos) << report;
    EXPECT_NE(report.find("'Top'"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Windows, PlacementTest, ::testing::Values(kPlainWindow, kAboutBox),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
