#include "framework/system/win32/FileTurn.h"

#include <algorithm>
#include <cwctype>

#include "framework/system/Replace.h"

namespace fw {

namespace {

// A mutex name may not hold the path's backslashes: the name carries a hash
// of the path as Windows compares it.
std::wstring TurnName(const std::wstring& fullPath) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (wchar_t c : fullPath) {
        hash ^= static_cast<uint64_t>(std::towupper(c));
        hash *= 1099511628211ull;
    }
    wchar_t digits[17] = {};
    for (int i = 15; i >= 0; --i, hash >>= 4) digits[i] = L"0123456789abcdef"[hash & 0xF];
    return std::wstring(L"vokta-file-turn-") + digits;
}

}  // namespace

FileTurn::~FileTurn() {
    if (!mutex_) return;
    if (held_) ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

// Without a mutex (none could be made) the file's own lock still stands.
// An abandoned turn is ours: its holder ended without giving it back.
bool FileTurn::Take(const std::wstring& fullPath, int64_t deadline) {
    mutex_ = CreateMutexW(nullptr, FALSE, TurnName(fullPath).c_str());
    if (!mutex_) return true;
    const int64_t wait = std::max<int64_t>(0, deadline - MonotonicMilliseconds());
    const DWORD result = WaitForSingleObject(mutex_, static_cast<DWORD>(wait));
    held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    return held_;
}

}  // namespace fw
