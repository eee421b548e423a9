/*
 * Checks which folders FindPlaces offers for a home folder, one further prefix and a working
 * folder, each of which may be empty. The fixture builds a fake home in a temporary directory, and
 * each test plants prefix folders there and compares the names, folders and order of the result.
 * The last test also follows the folders into fw::ReadFolder, since a place is of use only if it
 * can be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "app/SavePlaces.h"
#include "framework/system/Folder.h"
#include "tests/support/TestSupport.h"

namespace fw::open_dialog {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Place; a failed comparison then shows name and folder instead of raw bytes.
void PrintTo(const Place& place, std::ostream* out) { *out << place.Name << " = " << place.Folder; }
}  // namespace fw::open_dialog

namespace {

using save_places::FindPlaces;
using save_places::Place;

class SavePlaces : public ::testing::Test {
protected:
    // Makes the folder below the fake home; its path.
    std::string Make(const std::string& below) {
        std::filesystem::create_directories(dir.Path() / "home" / below);
        return Home() + "/" + below;
    }
    // Only forms the path. The folder itself appears with the first Make, and a home that does not
    // exist is not listed.
    std::string Home() const { return (dir.Path() / "home").string(); }

    test_support::TempDir dir;
};

TEST_F(SavePlaces, FindsTheDriveCOfEveryKindOfPrefixUnderANameAPlayerKnows) {
    const std::string work = Make("work");
    const std::string outside = (dir.Path() / "prefixes/own").string();
    std::filesystem::create_directories(outside + "/drive_c");
    struct Case {
        const char* below;  // made below home
        const char* name;   // the place's name; nullptr: no place
    };
    // Steam 2000 is made before 1000 so that the expected list, with 1000 first, shows the result
    // is sorted rather than in order of creation.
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
    std::filesystem::create_directory_symlink(Home() + "/.local/share/Steam", Home() + "/.steam/steam");

    const std::vector<Place> places = FindPlaces({Home(), outside, work});
    // Order counts: home, working folder, the prefix passed in, then those found below home. The
    // prefix passed in lies outside home and is therefore named by its full path.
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
    // Index 3 follows home, working folder and the outside prefix. Only the exact folder matches:
    // ~/.wine lies inside home and above a listed drive_c, yet gives -1.
    EXPECT_EQ(fw::open_dialog::PlaceShowing(places, Home() + "/.wine/drive_c"), 3);
    EXPECT_EQ(fw::open_dialog::PlaceShowing(places, Home() + "/.wine"), -1);
}

TEST_F(SavePlaces, WithoutPrefixesHomeAndTheWorkingFolderOnlyEachOnce) {
    Make(".wine");  // a prefix not made yet: no drive_c
    // The working folder equals home here, so it adds no second entry.
    EXPECT_EQ(FindPlaces({Home(), "", Home()}), (std::vector<Place>{{"ホーム (~)", Home()}}));
    EXPECT_EQ(FindPlaces({Home(), Home() + "/.wine", ""}), (std::vector<Place>{{"ホーム (~)", Home()}}));
    EXPECT_EQ(FindPlaces({"", "", ""}), std::vector<Place>{}) << "nothing known";
    EXPECT_EQ(FindPlaces({Home() + "/missing", "", ""}), std::vector<Place>{});
}

TEST_F(SavePlaces, ALauncherWithManyGamesListsABoundedNumber) {
    // All of these numbers start at 10000, so sorting keeps the lowest ones: with a limit of n,
    // the last name kept is 10000 + n - 1. The 20 extra folders must be dropped, and home accounts
    // for the additional entry in the size.
    for (int id = 0; id < save_places::kPrefixesPerFolder + 20; ++id)
        Make(".local/share/Steam/steamapps/compatdata/" + std::to_string(10000 + id) + "/pfx/drive_c");
    const std::vector<Place> places = FindPlaces({Home(), "", ""});
    EXPECT_EQ(places.size(), 1u + save_places::kPrefixesPerFolder);
    EXPECT_EQ(places.back().Name, "Steam " + std::to_string(10000 + save_places::kPrefixesPerFolder - 1));
}

// A launcher's folder named by a hostile or careless program: a newline in
// the name, bytes that are not UTF-8. Each place is one line with stand-ins
// for what cannot be shown, and its folder opens.
TEST_F(SavePlaces, ANameThatCannotBeShownIsListedWithStandInsAndItsFolderOpens) {
    // Each prefix gets a saves folder, by which the loop below recognises that it reached the
    // right place.
    Make("Games/two\nlines/drive_c/saves");
    Make("Games/bad\xFF\xFEname/drive_c/saves");
    Make("Games/\xE6\x97\xA5\xE6\x9C\xAC/drive_c/saves");  // 日本, in UTF-8
    const std::vector<Place> places = FindPlaces({Home(), "", ""});
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[1], (Place{"~/Games/bad〓〓name", places[1].Folder}));
    // The name still holds the newline; OnOneLine replaces it when the name is to be shown.
    EXPECT_EQ(places[2], (Place{"~/Games/two\nlines", Home() + "/Games/two\nlines/drive_c"}));
    EXPECT_EQ(places[3], (Place{"~/Games/日本", Home() + "/Games/日本/drive_c"}));
    EXPECT_EQ(fw::open_dialog::OnOneLine(places[2].Name), "~/Games/two〓lines");
    for (const Place& place : places) {
        // Home contains Games, not saves.
        if (place.Folder == Home()) continue;
        EXPECT_EQ(fw::ReadFolder(place.Folder), (std::vector<fw::FolderEntry>{{"saves", true}})) << place.Name;
    }
    EXPECT_EQ(FindPlaces({Home(), "", ""}), places) << "the same handle each time";
}

}  // namespace
