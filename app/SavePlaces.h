#pragma once
// Where players keep the game's saves, as places of the file-open dialog:
// the home folder, the working folder, and the drive C of each Wine prefix
// found where Wine, Steam's Proton, Bottles and game launchers keep theirs,
// for the game runs under Wine on Linux and keeps its saves there. Paths
// are CP932 with "/" between folders.
#include <vector>

#include "framework/base/Text.h"
#include "framework/ui/OpenDialogRules.h"

namespace save_places {

using fw::open_dialog::Place;

// Where the places are looked for: home ($HOME), the prefix $WINEPREFIX
// names, the working folder; any of them "" when not known.
struct PlaceSources {
    fw::String Home;
    fw::String WinePrefix;
    fw::String WorkingFolder;
};

// Each folder of a place appears once, in the order above; the prefixes of
// one launcher sorted by name. The search reads a fixed set of folders and
// at most kPrefixesPerFolder entries of each, so it is quick however many
// games a launcher holds. A prefix whose folder name is not text CP932
// holds is named with stand-ins and reached through the folder's handle
// (fw::ReadSubfolders).
inline constexpr int kPrefixesPerFolder = 100;
std::vector<Place> FindPlaces(const PlaceSources& sources);

// The places from this process's environment and working folder.
std::vector<Place> FindPlacesHere();

}  // namespace save_places
