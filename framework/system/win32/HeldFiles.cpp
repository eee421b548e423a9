#include "framework/system/win32/HeldFiles.h"

#include <algorithm>
#include <cwctype>

#include "framework/system/FileSystem.h"
#include "framework/system/Replace.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/SystemReason.h"

namespace fw {

namespace {

constexpr DWORD kLongestPause = 50;  // milliseconds

}  // namespace

std::wstring KeyOf(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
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
        if (file->key == key && file->handle != INVALID_HANDLE_VALUE) return file;
    }
    return nullptr;
}

bool IsInUse(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

std::string OpenReason(DWORD error) { return IsInUse(error) ? FileInUseReason : Reason(error); }

HANDLE OpenWaiting(const std::wstring& path, DWORD access, DWORD share, int64_t deadline) {
    DWORD pause = 1;
    for (;;) {
        HANDLE file = sys::Open(path, access, share, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE || !IsInUse(GetLastError()) || MonotonicMilliseconds() >= deadline)
            return file;
        Sleep(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

}  // namespace fw
