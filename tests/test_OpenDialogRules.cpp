/*
 * Checks the path and listing rules behind the open dialog, then the dialog and the folder reading
 * that use real or simulated surroundings. The rules are plain functions over strings and entry
 * lists, so their tests touch no disk; a fact such as whether a folder exists is passed in as an
 * argument. The fixture tests create files under a temporary folder, or queue an answer in the
 * widget set before running the dialog. A typed name goes through home expansion first and is then
 * joined to the folder shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/system/Folder.h"
#include "framework/ui/OpenDialog.h"
#include "framework/ui/OpenDialogRules.h"
#include "tests/support/HeadlessApp.h"

namespace {

using fw::FolderEntry;
using namespace fw::open_dialog;

TEST(OpenDialogRules, TakesTheTypedNameAsItStandsInTheFolderShown) {
    struct Case {
        const char* folder;
        const char* typed;
        const char* path;
    };
    // A relative name gets exactly one slash before it, even where the folder already ends in one,
    // and ".." is left unresolved. An absolute name replaces the folder. An empty name gives an
    // empty path, not the folder itself.
    const Case table[] = {
        {"/home/u", "busyo.bin", "/home/u/busyo.bin"},
        {"/home/u", "save/busyo.bin", "/home/u/save/busyo.bin"},
        {"/home/u", "../x/busyo.bin", "/home/u/../x/busyo.bin"},
        {"/home/u", "/other/busyo.bin", "/other/busyo.bin"},
        {"/home/u", " busyo.bin ", "/home/u/ busyo.bin "},  // blanks are part of the name
        {"/home/u", "new.bin", "/home/u/new.bin"},
        {"/", "busyo.bin", "/busyo.bin"},
        {"/home/u/", "busyo.bin", "/home/u/busyo.bin"},
        {"/home/u", "", ""},
        {"/データ", "武将.bin", "/データ/武将.bin"},
    };
    for (const Case& c : table) EXPECT_EQ(JoinPath(c.folder, c.typed), c.path) << c.folder << " + " << c.typed;
}

TEST(OpenDialogRules, ANameFromTildeSlashIsTakenFromTheHomeFolder) {
    struct Case {
        const char* typed;
        const char* home;
        const char* expanded;
    };
    // Only a lone "~" or a leading "~/" is expanded. The join neither leaves a trailing slash
    // ("~/" gives "/home/u") nor doubles one when home is "/".
    const Case table[] = {
        {"~/.wine/drive_c/busyo.bin", "/home/u", "/home/u/.wine/drive_c/busyo.bin"},
        {"~/", "/home/u", "/home/u"},
        {"~", "/home/u", "/home/u"},
        {"~/busyo.bin", "/", "/busyo.bin"},
        {"~user/busyo.bin", "/home/u", "~user/busyo.bin"},  // another user's home is not looked up
        {"~busyo.bin", "/home/u", "~busyo.bin"},
        {"save/~/busyo.bin", "/home/u", "save/~/busyo.bin"},
        {" ~/busyo.bin", "/home/u", " ~/busyo.bin"},  // taken as typed
        {"~/busyo.bin", "", "~/busyo.bin"},         // no home known
    };
    for (const Case& c : table) EXPECT_EQ(ExpandHome(c.typed, c.home), c.expanded) << c.typed;
    // Expansion has to come first: it makes the name absolute, so the join drops "/elsewhere".
    // Joined unexpanded, the name would be relative and land under "/elsewhere/~".
    EXPECT_EQ(JoinPath("/elsewhere", ExpandHome("~/busyo.bin", "/home/u")), "/home/u/busyo.bin");
}

TEST(OpenDialogRules, WalksFolders) {
    EXPECT_EQ(FolderOf("/a/b/busyo.bin"), "/a/b");
    EXPECT_EQ(FolderOf("/busyo.bin"), "/");
    EXPECT_EQ(FolderOf("busyo.bin"), "");
    EXPECT_EQ(FolderOf("/能見/十蔵"), "/能見");  // 0x5C trail bytes are no separators
#ifdef _WIN32
    EXPECT_EQ(FolderOf("C:\\save\\busyo.bin"), "C:\\save");
    // A drive root keeps its backslash, since "C:" alone means the current directory of that
    // drive.
    EXPECT_EQ(FolderOf("C:\\busyo.bin"), "C:\\");
    EXPECT_EQ(FolderOf("C:\\能見\\十蔵"), "C:\\能見");  // nor on Windows
    // Either separator counts on Windows, and the last one of either kind makes the cut.
    EXPECT_EQ(FolderOf("C:\\a/b"), "C:\\a");
#endif
    // Going up removes the last part of the path, and the root is its own parent.
    EXPECT_EQ(EnterFolder("/a/b", ".."), "/a");
    EXPECT_EQ(EnterFolder("/a", ".."), "/");
    EXPECT_EQ(EnterFolder("/", ".."), "/");
    EXPECT_EQ(EnterFolder("/a", "save"), "/a/save");
    EXPECT_EQ(EnterFolder("/", "save"), "/save");
}

TEST(OpenDialogRules, ANameIsShownOnOneLineWithStandInsForControlCharacters) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case table[] = {
        {"two\nlines", "two〓lines"}, {"a\tb\r", "a〓b〓"}, {"\x7F", "〓"}, {"能見 十蔵", "能見 十蔵"}, {"", ""},
    };
    for (const Case& c : table) EXPECT_EQ(fw::open_dialog::OnOneLine(c.name), c.shown) << c.name;
}

TEST(OpenDialogRules, ListsFoldersToWalkIntoAndOnlyMatchingFiles) {
    std::vector<FolderEntry> entries = {
        {"notes.txt", false}, {"busyo.bin", false}, {"zz", true}, {"BUSYO.BIN", false},
        {".hidden", true},    {"save", true},       {".busyo.bin", false}, {"busyo.BAK", false},
    };
    // The way up comes first, then folders, then files, each group sorted by name. The file
    // pattern ignores ASCII case and does not apply to folders.
    std::vector<FolderEntry> expected = {
        {"..", true}, {"save", true}, {"zz", true}, {"BUSYO.BIN", false}, {"busyo.bin", false},
    };
    const fw::FilterChoice choice{"", {"busyo.bin"}};
    EXPECT_EQ(Listing("/home/u", entries, choice), expected);
    // Showing hidden entries adds ".hidden" but not ".busyo.bin", which still fails the pattern
    // "busyo.bin".
    std::vector<FolderEntry> withHidden = {
        {"..", true}, {".hidden", true}, {"save", true}, {"zz", true},
        {"BUSYO.BIN", false}, {"busyo.bin", false},
    };
    EXPECT_EQ(Listing("/home/u", entries, choice, true), withHidden) << "Ctrl+H shows them";
    // Drops the leading "..", the one entry that the root's listing lacks.
    expected.erase(expected.begin());
    EXPECT_EQ(Listing("/", entries, choice), expected) << "no way up from the root";
}

using OpenDialogFolders = test_support::HeadlessApp;

TEST_F(OpenDialogFolders, ReadsAFolderWithTheKindOfEachEntry) {
    std::filesystem::create_directory(dir.Path() / "save");
    std::ofstream(dir / "busyo.bin") << "x";
#ifdef _WIN32
    std::ofstream(dir.Path() / L"\U0001F600.bin") << "x";  // an emoji CP932 cannot hold
    std::vector<FolderEntry> expected = {{"busyo.bin", false}, {"save", true}};  // Wine makes no symlinks
#else
    std::ofstream(dir / "\xF0\x9F\x98\x80.bin") << "x";  // an emoji CP932 cannot hold
    // A link to a folder must be reported as a folder, so that it can be walked into.
    std::filesystem::create_directory_symlink(dir.Path() / "save", dir.Path() / "link");
    std::vector<FolderEntry> expected = {{"busyo.bin", false}, {"link", true}, {"save", true}};
#endif
    std::vector<FolderEntry> entries = fw::ReadFolder(dir.Path().string());
    // Directory iteration has no guaranteed order, so the entries are sorted before comparing. The
    // emoji name is absent from the expected list: an entry whose name CP932 cannot hold is left
    // out.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(fw::ReadFolder(dir / "missing").empty());
}

TEST_F(OpenDialogFolders, OpensInTheFolderOfTheLastConfirmedName) {
    fw::OpenDialog dialog(nullptr);
    EXPECT_EQ(dialog.InitialDir, "") << "the first time: the working directory";

    // The answer is queued before the dialog runs; confirming it moves the initial folder to the
    // folder part of the name, although no such file exists here.
    widgetset.AnswerNextOpenDialog("/a/save/busyo.bin");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.InitialDir, "/a/save");

    widgetset.AnswerNextOpenDialog(std::nullopt);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.InitialDir, "/a/save") << "a cancel keeps it";

    widgetset.AnswerNextOpenDialog("/busyo.bin");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.InitialDir, "/");
}

TEST(OpenDialogRules, StartsInTheInitialFolderWhileItExists) {
    // The flag tells whether the first folder exists. If not, the second folder is taken, and "/"
    // when that is empty too.
    EXPECT_EQ(StartFolder("/a/save", true, "/home/u"), "/a/save");
    EXPECT_EQ(StartFolder("/a/gone", false, "/home/u"), "/home/u");
    EXPECT_EQ(StartFolder("", false, "/home/u"), "/home/u");
    EXPECT_EQ(StartFolder("", false, ""), "/");
}

TEST_F(OpenDialogFolders, TellsFoldersAndTheWorkingDirectory) {
    EXPECT_TRUE(fw::FolderExists(dir.Path().string()));
    std::ofstream(dir / "busyo.bin") << "x";
    // A path that exists but is a regular file is no folder.
    EXPECT_FALSE(fw::FolderExists(dir / "busyo.bin"));
    EXPECT_FALSE(fw::FolderExists(dir / "missing"));
    EXPECT_FALSE(fw::FolderExists(""));
    EXPECT_EQ(fw::WorkingFolder(), std::filesystem::current_path().string());
}

}  // namespace
