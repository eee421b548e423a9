/*
 * Turns a code page 932 path into the UTF-8 that the system calls take.
 */
#include "framework/SystemPath.h"

#include "framework/Encoding.h"

namespace fw {

std::string ToSystemPath(const String& path) { return Cp932ToUtf8(path, "?"); }

}  // namespace fw
