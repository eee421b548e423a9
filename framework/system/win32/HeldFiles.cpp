/*
 * Keeps the list of files this process holds, keyed by full upper-case path, and opens files that
 * other programs may be holding for a moment. HeldHere searches the list by KeyOf; OpenWaiting
 * retries until its deadline and leaves in the last error the code that OpenReason turns into
 * text.
 */
#include "framework/system/win32/HeldFiles.h"

#include <algorithm>
#include <cwctype>

#include "framework/system/FileSystem.h"
#include "framework/system/Replace.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/SystemReason.h"

namespace fw {

namespace {

// Whether the failed open of path may succeed later: another program's hold,
// or a denial of a file that cannot be examined now.
bool OpenMaySucceedLater(const std::wstring& path, DWORD error) {
    if (IsInUse(error)) return true;
    if (error != ERROR_ACCESS_DENIED) return false;
    const bool examined = sys::Attributes(path) != INVALID_FILE_ATTRIBUTES;
    const bool denied = !examined && GetLastError() == ERROR_ACCESS_DENIED;
    // The attribute query has overwritten the last error; OpenWaiting's caller needs that of the
    // open.
    SetLastError(error);
    return denied;
}

}  // namespace

std::wstring KeyOf(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // A buffer too small makes the call return the size needed, NUL included, which the second
    // call then has.
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    }
    full.resize(length);
    std::transform(full.begin(), full.end(), full.begin(), [](wchar_t c) { return std::towupper(c); });
    return full;
}

std::vector<HeldFile*>& HeldByThisProcess() {
    static std::vector<HeldFile*> held;
    return held;
}

HeldFile* HeldHere(const std::wstring& path) {
    if (HeldByThisProcess().empty()) return nullptr;
    const std::wstring key = KeyOf(path);
    for (HeldFile* file : HeldByThisProcess()) {
        // A key can stay listed after a replace gave up the handle; such a file is no longer held.
        if (file->key == key && file->handle != INVALID_HANDLE_VALUE) return file;
    }
    return nullptr;
}

bool IsInUse(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

bool IsPassingDenial(DWORD error) { return IsInUse(error) || error == ERROR_ACCESS_DENIED; }

std::string OpenReason(DWORD error) { return IsInUse(error) ? FileInUseReason : Reason(error); }

HANDLE OpenWaiting(const std::wstring& path, DWORD access, DWORD share, int64_t deadline) {
    int64_t pause = 1;
    for (;;) {
        HANDLE file = sys::Open(path, access, share, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE || !OpenMaySucceedLater(path, GetLastError())) return file;
        if (!PauseBeforeRetry(pause, deadline)) {
            // The last failure may have been ERROR_ACCESS_DENIED, which OpenReason would word as a
            // matter of rights.
            SetLastError(ERROR_SHARING_VIOLATION);  // reported as in use
            return INVALID_HANDLE_VALUE;
        }
    }
}

}  // namespace fw
