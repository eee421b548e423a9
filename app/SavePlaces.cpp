#include "app/SavePlaces.h"

#include <algorithm>
#include <cstdlib>

#include "framework/system/Encoding.h"
#include "framework/system/Folder.h"
#include "framework/base/Translation.h"

namespace save_places {

namespace {

using fw::Subfolder;
using fw::String;
using fw::open_dialog::JoinPath;

// A folder below home holding one Wine prefix for each of its subfolders:
// subfolder/inner is the prefix, whose drive_c is the place.
struct PrefixFolder {
    const char* Below;  // the folder, below home
    const char* Inner;  // "" when the subfolder is the prefix itself
    const char* Label;  // the place is named Label followed by the subfolder's name
};

const PrefixFolder kPrefixFolders[] = {
    {".local/share/Steam/steamapps/compatdata", "pfx", "Steam "},
    {".steam/steam/steamapps/compatdata", "pfx", "Steam "},
    {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata", "pfx", "Steam (Flatpak) "},
    {".local/share/bottles/bottles", "", "Bottles: "},
    {".var/app/com.usebottles.bottles/data/bottles/bottles", "", "Bottles (Flatpak): "},
    {"Games", "", "~/Games/"},  // Lutris puts each game's prefix here
};

// The environment's folders, as the places are found from them.
String EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? fw::Utf8ToCp932(value) : String();
}

// path with "~" for home, as the places' names show folders.
String Shown(const String& path, const String& home) {
    if (!home.empty() && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/'))
        return "~" + path.substr(home.size());
    return path;
}

class PlaceList {
public:
    explicit PlaceList(const String& home) : home_(home) {}

    void Add(const String& name, const String& folder) {
        if (folder.empty() || !fw::FolderExists(folder)) return;
        String real = fw::RealFolder(folder);
        if (std::find(seen_.begin(), seen_.end(), real) != seen_.end()) return;
        seen_.push_back(real);
        places_.push_back({name, folder});
    }

    void AddPrefix(const String& name, const String& prefix) { Add(name, JoinPath(prefix, "drive_c")); }

    void AddPrefixesIn(const PrefixFolder& where) {
        const String folder = JoinPath(home_, where.Below);
        std::vector<Subfolder> subfolders = fw::ReadSubfolders(folder);
        std::erase_if(subfolders, [](const Subfolder& subfolder) { return subfolder.Name.starts_with("."); });
        std::sort(subfolders.begin(), subfolders.end(),
                  [](const Subfolder& a, const Subfolder& b) { return a.Name < b.Name; });
        if (subfolders.size() > static_cast<size_t>(kPrefixesPerFolder)) subfolders.resize(kPrefixesPerFolder);
        for (const Subfolder& subfolder : subfolders)
            AddPrefix(where.Label + subfolder.Name,
                      *where.Inner ? JoinPath(subfolder.Path, where.Inner) : subfolder.Path);
    }

    std::vector<Place> Take() { return std::move(places_); }

private:
    String home_;
    std::vector<String> seen_;
    std::vector<Place> places_;
};

}  // namespace

std::vector<Place> FindPlaces(const PlaceSources& sources) {
    PlaceList places(sources.Home);
    places.Add(fw::Translate("ホーム (~)"), sources.Home);
    places.Add(fw::Translate("作業フォルダー"), sources.WorkingFolder);
    if (!sources.WinePrefix.empty())
        places.AddPrefix("Wine (" + Shown(sources.WinePrefix, sources.Home) + ")", sources.WinePrefix);
    if (!sources.Home.empty()) {
        places.AddPrefix("Wine (~/.wine)", JoinPath(sources.Home, ".wine"));
        for (const PrefixFolder& where : kPrefixFolders) places.AddPrefixesIn(where);
    }
    return places.Take();
}

std::vector<Place> FindPlacesHere() {
    return FindPlaces({EnvironmentFolder("HOME"), EnvironmentFolder("WINEPREFIX"), fw::WorkingFolder()});
}

}  // namespace save_places
