/*
 * Gathers the folders offered as shortcuts in the file-open dialog. FindPlaces feeds candidates to
 * a PlaceList in display order; each passes through Add, which drops missing folders and ones
 * already listed. Wine prefixes are reduced to their drive_c on the way.
 */
#include "framework/ui/OpenDialogPlaces.h"

#include <algorithm>

#include "framework/system/Folder.h"
#include "framework/ui/OpenDialogRules.h"
#include "framework/base/Translation.h"

namespace fw::open_dialog {

namespace {

// A folder below home holding one Wine prefix for each of its subfolders:
// subfolder/inner is the prefix, whose drive_c is the place.
struct PrefixFolder {
    const char* Below;  // the folder, below home
    const char* Inner;  // "" when the subfolder is the prefix itself
    const char* Label;  // the place is named Label followed by the subfolder's name
};

// Row order matters: a folder reached through two rows keeps the label of the earlier one.
const PrefixFolder kPrefixFolders[] = {
    {".local/share/Steam/steamapps/compatdata", "pfx", "Steam "},
    {".steam/steam/steamapps/compatdata", "pfx", "Steam "},
    {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "pfx", "Steam (Flatpak) "},
    {".local/share/bottles/bottles", "", "Bottles: "},
    {".var/app/com.usebottles.bottles/data/bottles/bottles", "", "Bottles (Flatpak): "},
    {"Games", "", "~/Games/"},  // Lutris puts each game's prefix here
};

// path with "~" for home, as the places' names show folders.
String Shown(const String& path, const String& home) {
    // The character after home must be "/" or the end: with home "/home/a", "/home/a/x" becomes
    // "~/x" but "/home/ab" stays as it is.
    if (!home.empty() && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/'))
        return "~" + path.substr(home.size());
    return path;
}

class PlaceList {
public:
    explicit PlaceList(const String& home) : home_(home) {}

    void Add(const String& name, const String& folder) {
        if (folder.empty() || !FolderExists(folder)) return;
        // Duplicates are judged by the real folder, while the place keeps the path as it was
        // given. The first name added for a folder wins.
        String real = RealFolder(folder);
        if (std::find(seen_.begin(), seen_.end(), real) != seen_.end()) return;
        seen_.push_back(real);
        places_.push_back({name, folder});
    }

    void AddPrefix(const String& name, const String& prefix) { Add(name, JoinPath(prefix, "drive_c")); }

    void AddPrefixesIn(const PrefixFolder& where) {
        const String folder = JoinPath(home_, where.Below);
        std::vector<String> names;
        for (const FolderEntry& entry : ReadFolder(folder))
            if (entry.Folder && !entry.Name.starts_with(".")) names.push_back(entry.Name);
        // Sorted before the cut, so which names survive does not depend on the order the folder
        // was read in.
        std::sort(names.begin(), names.end());
        if (names.size() > static_cast<size_t>(kPrefixesPerFolder)) names.resize(kPrefixesPerFolder);
        for (const String& name : names) {
            const String subfolder = JoinPath(folder, name);
            // For subfolder "1234" of a Steam row the prefix is "1234/pfx", and the place is
            // "Steam 1234" at its drive_c.
            AddPrefix(where.Label + name, *where.Inner ? JoinPath(subfolder, where.Inner) : subfolder);
        }
    }

    // Moves the list out, so it is the last call made on a PlaceList.
    std::vector<Place> Take() { return std::move(places_); }

private:
    String home_;
    std::vector<String> seen_;
    std::vector<Place> places_;
};

}  // namespace

std::vector<Place> FindPlaces(const PlaceSources& sources) {
    PlaceList places(sources.Home);
    places.Add(Translate("ホーム (~)"), sources.Home);
    places.Add(Translate("作業フォルダー"), sources.WorkingFolder);
    if (!sources.WinePrefix.empty())
        places.AddPrefix("Wine (" + Shown(sources.WinePrefix, sources.Home) + ")", sources.WinePrefix);
    // Without a home, JoinPath would return ".wine" alone, a path relative to the working folder.
    if (!sources.Home.empty()) {
        places.AddPrefix("Wine (~/.wine)", JoinPath(sources.Home, ".wine"));
        for (const PrefixFolder& where : kPrefixFolders) places.AddPrefixesIn(where);
    }
    return places.Take();
}

int PlaceShowing(const std::vector<Place>& places, const String& folder) {
    // Compares the text of the paths, so the same folder spelled differently, say with a trailing
    // "/", gives -1.
    auto place = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.Folder == folder; });
    return place == places.end() ? -1 : static_cast<int>(place - places.begin());
}

}  // namespace fw::open_dialog
