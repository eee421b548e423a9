#include "framework/system/SystemPath.h"

#include <windows.h>

#include <vector>

#include "framework/system/Encoding.h"

namespace fw {

// The file calls take UTF-16 (WideText.h); this UTF-8 form serves
// messages and native paths, as on Linux.
std::string ToSystemPath(const String& path) { return Cp932ToUtf8(path, "?"); }

std::filesystem::path ModulePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD got = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == 0) return {};
        if (got < buffer.size()) return std::wstring(buffer.data(), got);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace fw
