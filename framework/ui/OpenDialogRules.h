#pragma once
// What the file-open dialog decides without drawing: the path a typed name
// stands for, which folder entries it lists (the files by the filter's
// choice, see FileFilter.h), and where it opens. Paths are
// CP932 with "/" between folders; "/" is never a byte of a double-byte
// character, so splitting at it is safe.
#include <vector>

#include "framework/base/Text.h"
#include "framework/system/Folder.h"
#include "framework/ui/FileFilter.h"

namespace fw::open_dialog {

// A place the dialog lists beside the folder shown, for a folder the user
// often starts from.
struct Place {
    String Name;    // as the list shows it
    String Folder;  // the folder entered

    bool operator==(const Place&) const = default;
};

// The index of the place whose folder is folder, which the list marks as
// the one shown; -1 for none.
int PlaceShowing(const std::vector<Place>& places, const String& folder);

// name as one line of a list shows it: each control character (a newline,
// a tab) as kNameStandIn, so that it neither breaks the line nor hides.
String OnOneLine(const String& name);

// The name exactly as typed, taken in folder unless it is absolute; "" for
// an empty name.
String JoinPath(const String& folder, const String& typed);

// A typed name that begins with "~/" (or is "~") with home in place of
// "~", as a shell reads it; any other name, or no home known, as it is.
String ExpandHome(const String& typed, const String& home);

// The folder part of a path: "/a/b" gives "/a", "/a" gives "/", a bare name
// ""; on Windows "C:\a\b" gives "C:\a" and "C:\a" gives "C:\".
String FolderOf(const String& path);

// The folder shown after entering entry name of folder (".." goes up).
String EnterFolder(const String& folder, const String& name);

// Where the dialog opens: initialDir when it is an existing folder, else
// the working directory, else (it cannot be told) the root.
String StartFolder(const String& initialDir, bool initialDirExists, const String& workingFolder);

// What the dialog lists of a folder's entries: ".." first unless the folder
// is the root, then the folders, then the files matching patterns, each
// group sorted by name; hidden entries (".name") only when showHidden.
std::vector<FolderEntry> Listing(const String& folder, std::vector<FolderEntry> entries, const FilterChoice& choice,
                                 bool showHidden = false);

}  // namespace fw::open_dialog
