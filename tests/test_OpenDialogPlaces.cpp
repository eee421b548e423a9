/*
 * Builds folder trees below a temporary home and checks which of them are offered as places in an
 * open dialog, under which names and in which order. Each test makes its folders first, then calls
 * FindPlaces with the home folder, one further prefix folder and the working folder, and compares
 * the whole list. The places found are also looked up again by folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "framework/ui/OpenDialogPlaces.h"
#include "tests/support/TestSupport.h"

namespace fw::open_dialog {
// Stands in the namespace of Place because GoogleTest finds PrintTo by argument-dependent lookup;
// a failed comparison then shows names and folders instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out) { *out << place.Name << " = " << place.Folder; }
}  // namespace fw::open_dialog

namespace {

using fw::open_dialog::FindPlaces;
using fw::open_dialog::Place;

class OpenDialogPlaces : public ::testing::Test {
protected:
    // Makes the folder below the fake home; its path.
    std::string Make(const std::string& below) {
        // Creates the missing parents too, so the first call also brings the home folder into
        // being.
        std::filesystem::create_directories(dir.Path() / "home" / below);
        return Home() + "/" + below;
    }
    std::string Home() const { return (dir.Path() / "home").string(); }

    test_support::TempDir dir;
};

TEST_F(OpenDialogPlaces, FindsTheDriveCOfEveryKindOfPrefixUnderANameAPlayerKnows) {
    const std::string work = Make("work");
    // Lies beside home, not below it, so its place is named by the full path rather than with a
    // tilde.
    const std::string outside = (dir.Path() / "prefixes/own").string();
    std::filesystem::create_directories(outside + "/drive_c");
    struct Case {
        const char* below;  // made below home
        const char* name;   // the place's name; nullptr: no place
    };
    // The rows only build folders. A new row with a name also needs its entry in the expected list
    // below, at the right position.
    const Case table[] = {
        {".wine/drive_c", "Wine (~/.wine)"},
        {".local/share/Steam/steamapps/compatdata/2000/pfx/drive_c", "Steam 2000"},
        {".local/share/Steam/steamapps/compatdata/1000/pfx/drive_c", "Steam 1000"},
        {".local/share/Steam/steamapps/compatdata/3000/pfx", nullptr},  // no drive_c yet
        {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/77/pfx/drive_c",
         "Steam (Flatpak) 77"},
        {".local/share/bottles/bottles/Sengoku/drive_c", "Bottles: Sengoku"},
        {".var/app/com.usebottles.bottles/data/bottles/bottles/Games/drive_c", "Bottles (Flatpak): Games"},
        {"Games/sengoku/drive_c", "~/Games/sengoku"},
        {"Games/Heroic/Prefixes", nullptr},  // a launcher's own folder, no prefix
        {"Documents/drive_c", nullptr},      // not where prefixes are kept
    };
    for (const Case& c : table) Make(c.below);
    // ~/.steam/steam is Steam's link to its own folder: its prefixes once.
    std::filesystem::create_directories(dir.Path() / "home/.steam");
    // The Steam folder is now reachable by two paths, and the expected list holds each prefix
    // under the direct one.
    std::filesystem::create_directory_symlink(Home() + "/.local/share/Steam", Home() + "/.steam/steam");

    const std::vector<Place> places = FindPlaces({Home(), outside, work});
    // Order counts: home, working folder, the prefix passed in, then the ones found below home.
    // Steam 1000 comes before Steam 2000 although its folder was made later.
    const std::vector<Place> expected = {
        {"ホーム (~)", Home()},
        {"作業フォルダー", work},
        {"Wine (" + outside + ")", outside + "/drive_c"},
        {"Wine (~/.wine)", Home() + "/.wine/drive_c"},
        {"Steam 1000", Home() + "/.local/share/Steam/steamapps/compatdata/1000/pfx/drive_c"},
        {"Steam 2000", Home() + "/.local/share/Steam/steamapps/compatdata/2000/pfx/drive_c"},
        {"Steam (Flatpak) 77",
         Home() + "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/77/pfx/drive_c"},
        {"Bottles: Sengoku", Home() + "/.local/share/bottles/bottles/Sengoku/drive_c"},
        {"Bottles (Flatpak): Games", Home() + "/.var/app/com.usebottles.bottles/data/bottles/bottles/Games/drive_c"},
        {"~/Games/sengoku", Home() + "/Games/sengoku/drive_c"},
    };
    EXPECT_EQ(places, expected);
    // Home is 0, work 1 and the outside prefix 2, so ~/.wine is 3.
    EXPECT_EQ(fw::open_dialog::PlaceShowing(places, Home() + "/.wine/drive_c"), 3);
    // Only the exact folder of a place matches; the parent of a drive_c gives -1.
    EXPECT_EQ(fw::open_dialog::PlaceShowing(places, Home() + "/.wine"), -1);
}

TEST_F(OpenDialogPlaces, WithoutPrefixesHomeAndTheWorkingFolderOnlyEachOnce) {
    Make(".wine");  // a prefix not made yet: no drive_c
    // The working folder equals home here and adds no second entry.
    EXPECT_EQ(FindPlaces({Home(), "", Home()}), (std::vector<Place>{{"ホーム (~)", Home()}}));
    EXPECT_EQ(FindPlaces({Home(), Home() + "/.wine", ""}), (std::vector<Place>{{"ホーム (~)", Home()}}));
    EXPECT_EQ(FindPlaces({"", "", ""}), std::vector<Place>{}) << "nothing known";
    // A home folder that does not exist is not offered.
    EXPECT_EQ(FindPlaces({Home() + "/missing", "", ""}), std::vector<Place>{});
}

TEST_F(OpenDialogPlaces, ALauncherWithManyGamesListsABoundedNumber) {
    for (int id = 0; id < fw::open_dialog::kPrefixesPerFolder + 20; ++id)
        Make(".local/share/Steam/steamapps/compatdata/" + std::to_string(10000 + id) + "/pfx/drive_c");
    const std::vector<Place> places = FindPlaces({Home(), "", ""});
    // The 1 is the home folder, which does not count towards the limit.
    EXPECT_EQ(places.size(), 1u + fw::open_dialog::kPrefixesPerFolder);
    // Ids start at 10000, so the kept ones are the lowest and the last 20 are dropped.
    EXPECT_EQ(places.back().Name, "Steam " + std::to_string(10000 + fw::open_dialog::kPrefixesPerFolder - 1));
}

}  // namespace
