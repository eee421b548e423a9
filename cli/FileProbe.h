#pragma once
// The system's side of FailureReason: what happens when an existing file is
// opened and locked as the file layer does it, and whether a folder takes a
// new file. One implementation per platform, chosen by the build.
#include <filesystem>
#include <string>

namespace cli {

// "" when the file at path opens for reading (forWriting: for writing) and
// takes the lock; otherwise the system's reason ("Permission denied") or
// "in use by another program".
std::string OpenProbe(const std::filesystem::path& path, bool forWriting);

// "" when a new file can be made in folder; otherwise the system's reason.
std::string FolderProbe(const std::filesystem::path& folder);

}  // namespace cli
