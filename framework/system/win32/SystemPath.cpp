#include "framework/system/SystemPath.h"

#include "framework/system/Encoding.h"

namespace fw {

// The file calls take UTF-16 (win32/WideText.h); this UTF-8 form serves
// messages and native paths, as on Linux.
std::string ToSystemPath(const String& path) { return Cp932ToUtf8(path, "?"); }

}  // namespace fw
