#pragma once
// The places the file-open dialog lists beside the folder shown: the home
// folder, the working folder, and the drive C of each Wine prefix found
// where Wine, Steam's Proton, Bottles and game launchers keep theirs, for
// the game runs under Wine on Linux and keeps its saves there. Paths are
// CP932 with "/" between folders.
#include <vector>

#include "framework/base/Text.h"

namespace fw::open_dialog {

struct Place {
    String Name;    // as the list shows it: "ホーム (~)", "Wine (~/.wine)", "Steam 1234"
    String Folder;  // the folder entered

    bool operator==(const Place&) const = default;
};

// Where the places are looked for: home ($HOME), the prefix $WINEPREFIX
// names, the working folder; any of them "" when not known.
struct PlaceSources {
    String Home;
    String WinePrefix;
    String WorkingFolder;
};

// Each folder of a place appears once, in the order above; the prefixes of
// one launcher sorted by name. The search reads a fixed set of folders and
// at most kPrefixesPerFolder entries of each, so it is quick however many
// games a launcher holds.
inline constexpr int kPrefixesPerFolder = 100;
std::vector<Place> FindPlaces(const PlaceSources& sources);

// The index of the place whose folder is folder, which the list marks as
// the one shown; -1 for none.
int PlaceShowing(const std::vector<Place>& places, const String& folder);

}  // namespace fw::open_dialog
