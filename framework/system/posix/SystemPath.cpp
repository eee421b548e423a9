/*
 * Converts CP932 names to UTF-8 paths and finds the running program's file, empty on failure.
 */
#include "framework/system/SystemPath.h"

#include "framework/system/Encoding.h"

namespace fw {

std::string ToSystemPath(const String& path) { return Cp932ToUtf8(path, "?"); }

std::filesystem::path ModulePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace fw
