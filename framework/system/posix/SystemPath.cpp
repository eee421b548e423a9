/*
 * Converts CP932 names to UTF-8, with "?" for undecodable characters.
 */
#include "framework/system/SystemPath.h"

#include "framework/system/Encoding.h"

namespace fw {

std::string ToSystemPath(const String& path) { return Cp932ToUtf8(path, "?"); }

}  // namespace fw
