#pragma once
// What the file-open dialog decides without drawing: the path a typed name
// stands for, which folder entries it lists, and where it opens. Paths are
// CP932 with "/" between folders; "/" is never a byte of a double-byte
// character, so splitting at it is safe.
#include <vector>

#include "framework/base/Text.h"
#include "framework/system/Folder.h"

namespace fw::open_dialog {

// The name exactly as typed, taken in folder unless it is absolute; "" for
// an empty name.
String JoinPath(const String& folder, const String& typed);

// The folder part of a path: "/a/b" gives "/a", "/a" gives "/", a bare name "".
String FolderOf(const String& path);

// The folder shown after entering entry name of folder (".." goes up).
String EnterFolder(const String& folder, const String& name);

// Where the dialog opens: initialDir when it is a folder, else the working
// directory, else the root.
String StartFolder(const String& initialDir);

// The pattern part of a filter "description|pattern|...", its first entry.
String FilterPattern(const String& filter);
// The description part of the filter's first entry.
String FilterDescription(const String& filter);

// True when name matches one of patterns ("a;b"), "*" and "?" as
// wildcards, ASCII letters without regard to case; a double-byte character
// is one character and is compared exactly.
bool MatchesPattern(const String& name, const String& patterns);

// What the dialog lists of a folder's entries: ".." first unless the folder
// is the root, then the folders, then the files matching patterns, each
// group sorted by name; hidden entries (".name") are left out.
std::vector<FolderEntry> Listing(const String& folder, std::vector<FolderEntry> entries, const String& patterns);

}  // namespace fw::open_dialog
