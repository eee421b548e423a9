#pragma once
// The program's paths are CP932 bytes; Linux file names are UTF-8, and so
// are the native paths and messages of the Windows build.
#include <filesystem>
#include <string>

#include "framework/base/Text.h"

namespace fw {

// The UTF-8 form of a CP932 path. A character CP932 cannot decode becomes
// "?", so opening such a path fails as a missing file does.
std::string ToSystemPath(const String& path);

// The running program's own file, as the system names it; empty when it
// cannot be told.
std::filesystem::path ModulePath();

}  // namespace fw
