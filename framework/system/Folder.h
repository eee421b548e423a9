#pragma once
// Reading folders, for the file dialog that stands in for the platform's.
// Paths are CP932; names CP932 cannot hold are left out, as such a path
// could not be opened.
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// What a name shows for each character it cannot show: one CP932 cannot
// hold, a byte that is no character, a control character.
inline constexpr char kNameStandIn[] = "〓";

struct FolderEntry {
    String Name;
    bool Folder = false;  // a directory, symlinks followed

    bool operator==(const FolderEntry&) const = default;
};

struct Subfolder {
    String Name;  // kNameStandIn for each character CP932 cannot hold
    String Path;  // the path that reaches it
};

// The entries of folder, without "." and ".."; empty when it cannot be read.
// Names CP932 cannot hold are left out.
std::vector<FolderEntry> ReadFolder(const String& folder);

// The folders in folder, symlinks followed. One whose name CP932 cannot
// hold is reached on Linux through a handle on it kept open for the run,
// /proc/self/fd/N (the same one each time the folder is read); the Windows
// build, whose file dialog is the system's, leaves it out.
std::vector<Subfolder> ReadSubfolders(const String& folder);

// True when path names a directory, symlinks followed.
bool FolderExists(const String& path);

// path with its symbolic links and "." and ".." resolved, so that two names
// of one folder compare equal; path itself when it cannot be resolved.
String RealFolder(const String& path);

// The process's working directory; "" when it cannot be told.
String WorkingFolder();

// path taken from the working directory when it is relative, its links
// left as they are; path itself when it cannot be told.
String AbsolutePath(const String& path);

}  // namespace fw
