/*
 * Holds the path and listing rules of the file-open dialog as plain functions of their arguments:
 * none reads the disk, so callers pass in the entries and whether a folder exists. JoinPath and
 * FolderOf are the base on which ExpandHome and EnterFolder build.
 */
#include "framework/ui/OpenDialogRules.h"

#include <algorithm>

namespace fw::open_dialog {

int PlaceShowing(const std::vector<Place>& places, const String& folder) {
    auto place = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.Folder == folder; });
    return place == places.end() ? -1 : static_cast<int>(place - places.begin());
}

// A byte below 0x20 or 0x7F is never part of a double-byte character.
String OnOneLine(const String& name) {
    String shown;
    for (char c : name) {
        // The cast matters where char is signed: the bytes of double-byte characters from 0x80 up
        // would be negative and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) shown += kNameStandIn;
        else shown += c;
    }
    return shown;
}

String JoinPath(const String& folder, const String& typed) {
    if (typed.empty() || typed.front() == '/' || folder.empty()) return typed;
    return folder.back() == '/' ? folder + typed : folder + "/" + typed;
}

String ExpandHome(const String& typed, const String& home) {
    if (home.empty() || !(typed == "~" || typed.starts_with("~/"))) return typed;
    // "~" and "~/" both give home itself; "~/a" joins "a" to it. A name such as "~b" was returned
    // unchanged above.
    return typed.size() <= 2 ? home : JoinPath(home, typed.substr(2));
}

namespace {

// Windows takes "\" between folders as well as "/"; in CP932 that byte may
// also be the second of a double-byte character, so paths are read by
// character.
#ifdef _WIN32
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif

bool IsSeparator(char c) { return c == '/' || (kWindowsPaths && c == '\\'); }

}  // namespace

String FolderOf(const String& path) {
    std::size_t slash = String::npos;
    // Steps by character so that a second byte equal to "\" is not taken for a separator; slash
    // ends at the last real one.
    for (std::size_t at = 0; at < path.size(); at += CharacterLength(path, at))
        if (IsSeparator(path[at])) slash = at;
    if (slash == String::npos) return String();
    // A root keeps its separator: "/", and on Windows "C:\".
    const bool root = slash == 0 || (kWindowsPaths && slash == 2 && path[1] == ':');
    return path.substr(0, root ? slash + 1 : slash);
}

String EnterFolder(const String& folder, const String& name) {
    if (name == "..") return folder == "/" ? folder : FolderOf(folder);
    return JoinPath(folder, name);
}

String StartFolder(const String& initialDir, bool initialDirExists, const String& workingFolder) {
    if (!initialDir.empty() && initialDirExists) return initialDir;
    return workingFolder.empty() ? String("/") : workingFolder;
}

std::vector<FolderEntry> Listing(const String& folder, std::vector<FolderEntry> entries, const FilterChoice& choice,
                                 bool showHidden) {
    std::erase_if(entries, [&](const FolderEntry& entry) {
        if (entry.Name.empty() || (entry.Name.front() == '.' && !showHidden)) return true;
        // The filter applies to files only, so every folder that is not hidden can still be
        // entered.
        return !entry.Folder && !MatchesChoice(entry.Name, choice);
    });
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.Folder != b.Folder) return a.Folder;
        return a.Name < b.Name;
    });
    // Added after the sort, since a name such as "!a" would otherwise come before "..".
    if (folder != "/") entries.insert(entries.begin(), FolderEntry{"..", true});
    return entries;
}

}  // namespace fw::open_dialog
