#include "cli/FileProbe.h"

#include <windows.h>

namespace cli {

std::string OpenProbe(const std::filesystem::path& path, bool forWriting) {
    // Sharing everything: only an open that shares nothing (the window's)
    // refuses this one.
    const HANDLE file = CreateFileW(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return "";
    }
    switch (GetLastError()) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return "in use by another program";
        case ERROR_ACCESS_DENIED: return "Permission denied";
        default: return "";
    }
}

// Folder permissions are access lists on Windows: what a new file meets is
// known only by making one, which a diagnosis must not do.
std::string FolderProbe(const std::filesystem::path&) { return ""; }

}  // namespace cli
