// Window placement: restored when a window is created, stored when it closes,
// for a plain window under the main window's key and for the About box.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>

#include "framework/description/WindowDescription.h"
#include "framework/system/FaultSeam.h"
#include "framework/system/Registry.h"
#include "framework/ui/UserInput.h"
#include "app/Aboutman.h"
#include "app/Placement.h"
#include "tests/support/HeadlessApp.h"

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
               }}},
             {}});
        Created();
    }
};

// A value stored under a key: a dword, or a string when Text is given.
struct Planted {
    const char* Name;
    // Holds the raw 32 bits, so a negative number is given in two's complement. It is ignored when
    // Text is set.
    uint32_t Dword = 0;
    const char* Text = nullptr;
};

struct WindowKind {
    const char* Name;
    const char* Key;
    fw::Rect Designed;  // as described, the outer size with the test frame
    bool FixedFrame;    // the frame keeps the designed client area
    // Builds a new window on each call, so one test can open the same kind several times, as if
    // the program had been restarted.
    std::function<std::unique_ptr<fw::Form>(fw::Component& owner)> Create;
};

// Without this, GoogleTest would print the parameter as raw bytes.
void PrintTo(const WindowKind& kind, std::ostream* out) { *out << kind.Name; }

// Stands above the window kinds because kAboutBox adds it to its size, and globals of one file are
// initialised from top to bottom.
const fw::Size kFrame{8, 30};
const fw::Size kScreen{1280, 1024};

const WindowKind kPlainWindow{"PlainWindow", placement::MainWindowKey, {716, 133, 553, 395}, false,
                              [](fw::Component& owner) { return std::make_unique<PlainWindow>(&owner); }};
const WindowKind kAboutBox{"AboutBox", placement::AboutBoxKey,
                           {489, 354, 344 + kFrame.Width, 302 + kFrame.Height}, true,
                           [](fw::Component& owner) { return std::make_unique<TfrmAboutMan>(&owner); }};

// Halves are cut off: the plain window of 553 by 395 lands at 727 / 2 = 363 and 629 / 2 = 314.
fw::Rect Centred(int width, int height) {
    return {(kScreen.Width - width) / 2, (kScreen.Height - height) / 2, width, height};
}

// How a window came up: right after creation and while shown.
struct Opened {
    // Taken before the window is shown, so it has the restored or designed box but no centring
    // yet.
    fw::Rect Created;
    fw::FormPosition Position = fw::FormPosition::ScreenCenter;
    fw::Rect Shown;
};

class PlacementTest : public HeadlessApp, public ::testing::WithParamInterface<WindowKind> {
protected:
    PlacementTest() {
        // Frame and screen must be set before a window is created, since both the outer size and
        // the centred position depend on them.
        widgetset.Frame = kFrame;
        widgetset.Screen = kScreen;
    }

    // Stores values under the window's key, where the previous run of the
    // program would have left them.
    void Plant(std::initializer_list<Planted> values) {
#ifdef _WIN32
        HKEY key = nullptr;
        // Key and value names are widened character by character, which is right only for ASCII
        // names.
        const std::string path = GetParam().Key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, std::wstring(path.begin(), path.end()).c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        for (const Planted& value : values) {
            const std::string name = value.Name;
            // Must outlive the call below, because data points into its buffer.
            const std::wstring text = value.Text ? std::wstring(value.Text, value.Text + strlen(value.Text)) : L"";
            const auto* data = value.Text ? reinterpret_cast<const BYTE*>(text.c_str())
                                          : reinterpret_cast<const BYTE*>(&value.Dword);
            // The size is in bytes and includes the terminating zero: "500" takes (3 + 1) * 2 = 8
            // bytes with a 2-byte wchar_t.
            const DWORD size = value.Text ? static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)) : sizeof value.Dword;
            RegSetValueExW(key, std::wstring(name.begin(), name.end()).c_str(), 0, value.Text ? REG_SZ : REG_DWORD,
                           data, size);
        }
        RegCloseKey(key);
#else
        std::string text;
        for (const Planted& value : values) {
            char dword[16];
            // Always eight hex digits, so the text is 14 characters and fits the buffer with its
            // terminator. For example, 400 becomes dword:00000190.
            snprintf(dword, sizeof dword, "dword:%08x", value.Dword);
            text += "\"" + std::string(value.Name) + "\"=" + (value.Text ? "\"" + std::string(value.Text) + "\"" : dword) + "\n";
        }
        // Replaces the whole file, so a second Plant here does not add to the first.
        WriteHive(text);
#endif
    }
    // Removes what Plant stored.
    void Unplant() {
#ifdef _WIN32
        const std::string path = GetParam().Key;
        RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(path.begin(), path.end()).c_str());
#else
        // Removes a directory as well as a file, which the case with a directory in the hive's
        // place needs; a missing path is no error.
        fs::remove_all(HiveFile());
#endif
    }

#ifndef _WIN32
    fs::path HiveFile() const { return dir.Path() / "vokta" / "registry.reg"; }

    void WriteHiveFile(const std::string& text) {
        // An output stream creates the file but not its folders.
        fs::create_directories(HiveFile().parent_path());
        std::ofstream(HiveFile()) << text;
    }

    // A hive holding the window's key with values.
    void WriteHive(const std::string& values) {
        WriteHiveFile("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\" + std::string(GetParam().Key) + "]\n" + values);
    }
#endif

    // Creates the window, shows it modally, lets whileShown act, then closes
    // it by its close box.
    Opened OpenAndClose(const std::function<void(fw::Form&)>& whileShown = {}) {
        // The window lives only for this call, so whatever a later call restores must have come
        // from the store.
        std::unique_ptr<fw::Form> window = GetParam().Create(owner);
        // Read before ShowModal, because a centred window gets its final position only when shown.
        Opened opened{window->Bounds(), window->Position(), {}};
        // Must be set before ShowModal, which runs it while the window is open and returns after
        // the close box was used.
        widgetset.WhileNextModal([&](fw::Form& form) {
            opened.Shown = form.Bounds();
            // The default argument is an empty function, and calling that would throw.
            if (whileShown) whileShown(form);
            fw::user::CloseBox(form);
            EXPECT_FALSE(form.Showing()) << "a window must close";
        });
        window->ShowModal();
        return opened;
    }

    // The size a window restored with this size is shown at.
    fw::Size ShownSize(const fw::Rect& restored) const {
        const fw::Rect& size = GetParam().FixedFrame ? GetParam().Designed : restored;
        return {size.Width, size.Height};
    }

    fw::Rect Stored() {
        fw::Registry registry;
        // Opens without creating, so a window that stored nothing fails here. It cannot be an
        // ASSERT, which needs a function returning void.
        EXPECT_TRUE(registry.OpenKey(GetParam().Key, false));
        return {registry.ReadInteger("Left"), registry.ReadInteger("Top"), registry.ReadInteger("Width"),
                registry.ReadInteger("Height")};
    }

    // A member, so it outlives the windows that the tests create with it.
    fw::Component owner{nullptr};
};

TEST_P(PlacementTest, FirstRunOpensCentredAtTheDesignedSizeAndStoresOnClose) {
    Opened opened = OpenAndClose();
    const fw::Rect designed = GetParam().Designed;
    EXPECT_EQ(opened.Created, designed);
    EXPECT_EQ(opened.Shown, Centred(designed.Width, designed.Height));
    // Closing stores the box even if the user moved nothing, here the centred one rather than the
    // designed one.
    EXPECT_EQ(Stored(), opened.Shown);
}

TEST_P(PlacementTest, ReopensWhereItWasClosed) {
    const fw::Rect moved{40, 20, 600, 450};
    OpenAndClose([&](fw::Form& form) { form.SetBounds(moved); });
    EXPECT_EQ(Stored(), moved);

    Opened reopened = OpenAndClose();
    EXPECT_EQ(reopened.Position, fw::FormPosition::Designed);
    const fw::Size size = ShownSize(moved);
    EXPECT_EQ(reopened.Shown, (fw::Rect{moved.Left, moved.Top, size.Width, size.Height}));
}

// Whatever was stored, the window comes back on the screen, moved in as
// little as it takes.
TEST_P(PlacementTest, OffScreenValuesAreMovedOntoTheScreen) {
    Plant({{"Top", 0xffffff9c}, {"Left", 5000}, {"Width", 400}, {"Height", 300}});
    const fw::Size size = ShownSize({0, 0, 400, 300});
    EXPECT_EQ(OpenAndClose().Shown, (fw::Rect{kScreen.Width - size.Width, 0, size.Width, size.Height}));
    Unplant();
    Plant({{"Top", 1000}, {"Left", 100}, {"Width", 400}, {"Height", 300}});
    EXPECT_EQ(OpenAndClose().Shown, (fw::Rect{100, kScreen.Height - size.Height, size.Width, size.Height}));
    Unplant();
    Plant({{"Top", 10}, {"Left", 20}, {"Width", 4000}, {"Height", 3000}});  // larger than the screen
    const fw::Size large = ShownSize({0, 0, 4000, 3000});
    EXPECT_EQ(OpenAndClose().Shown, (fw::Rect{GetParam().FixedFrame ? 20 : 0, GetParam().FixedFrame ? 10 : 0,
                                              large.Width, large.Height}));
}

// The position is in screen pixels, the size in units: stored at one scale,
// the window comes back at another at the same pixels, with the same units.
TEST_P(PlacementTest, APlacementStoredAtOneScaleComesBackAtAnother) {
    widgetset.Screen = {2560, 1600};
    Plant({{"Top", 602}, {"Left", 1003}, {"Width", 553}, {"Height", 395}});
    for (int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        widgetset.Scaling = fw::Scale::OfDpi(dpi);
        const fw::Size size = ShownSize({0, 0, 553, 395});
        Opened opened = OpenAndClose();
        EXPECT_EQ(opened.Shown, (fw::Rect{1003, 602, size.Width, size.Height}));
        EXPECT_EQ(Stored(), opened.Shown);
    }
    widgetset.Scaling = fw::Scale::OfDpi(192);
    Unplant();
    const fw::Size designed{GetParam().Designed.Width, GetParam().Designed.Height};
    EXPECT_EQ(OpenAndClose().Shown, (fw::Rect{(2560 - 2 * designed.Width) / 2, (1600 - 2 * designed.Height) / 2,
                                              designed.Width, designed.Height}));
}

// Reading stops at the first value that fails; what was applied before stays,
// and the window is still centred with whatever size it has then.
TEST_P(PlacementTest, IncompleteOrBrokenStoreGivesTheCentredPlacement) {
    const fw::Rect designed = GetParam().Designed;
    const fw::Rect topAndLeft{200, 100, designed.Width, designed.Height};
    const Planted top{"Top", 100}, left{"Left", 200}, width{"Width", 500}, height{"Height", 400};
    struct Case {
        const char* What;
        std::function<void()> Plant;
        fw::Rect Created;  // the window's box right after creation
    };
    const Case cases[] = {
        {"nothing stored", [] {}, designed},
        {"only Top and Left", [&] { Plant({top, left}); }, topAndLeft},
        {"Width a string", [&] { Plant({top, left, {"Width", 0, "500"}, height}); }, topAndLeft},
        {"Height missing", [&] { Plant({top, left, width}); }, {200, 100, 500, designed.Height}},
        {"Top missing", [&] { Plant({left, width, height}); }, designed},
#ifndef _WIN32
        {"Top not a number", [&] { WriteHive("\"Top\"=dword:zz\n\"Left\"=dword:000000c8\n"); }, designed},
        {"not a hive", [&] { WriteHiveFile("\x01\x02garbage\n"); }, designed},
        {"unreadable hive", [&] { fs::create_directories(HiveFile()); }, designed},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Plant();
        testing::internal::CaptureStderr();  // storing over a directory fails
        Opened opened = OpenAndClose();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened.Position, fw::FormPosition::ScreenCenter);
        EXPECT_EQ(opened.Created, c.Created);
        const fw::Size size = ShownSize(c.Created);
        EXPECT_EQ(opened.Shown, Centred(size.Width, size.Height));
        Unplant();
    }
}

#ifndef _WIN32
TEST_P(PlacementTest, FailedStoreIsReportedAndTheWindowStillCloses) {
    fs::create_directories(dir.Path());
    std::ofstream(dir.Path() / "vokta") << "a file where the hive's folder belongs";
    testing::internal::CaptureStderr();
    OpenAndClose();  // checks that the close box closed it
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("was not stored"), std::string::npos) << report;
    EXPECT_NE(report.find("'Top'"), std::string::npos) << report;
    EXPECT_NE(report.find(": Not a directory"), std::string::npos) << "the system's reason: " << report;
}

// Closing stores the four values in one replace of the settings file, so
// that a kill leaves the placement before or after, never a mix.
TEST_P(PlacementTest, TheFourValuesAreStoredInOneReplace) {
    OpenAndClose();  // the settings file exists
    fw::FaultSeam::Reset();
    OpenAndClose([&](fw::Form& form) { form.SetBounds({40, 20, 600, 450}); });
    const std::vector<std::string> calls = fw::FaultSeam::Calls();
    fw::FaultSeam::Disengage();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "rename"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "fsync"), 2) << "the file and its folder";
    EXPECT_EQ(Stored(), (fw::Rect{40, 20, 600, 450}));
}

#endif

// The names become the suffix of each test's name, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, PlacementTest, ::testing::Values(kPlainWindow, kAboutBox),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
