#include "framework/system/InstanceLock.h"

#include <windows.h>

#include <utility>

#include "framework/system/WideText.h"

namespace fw {

namespace {

// Windows keeps handles in 32 bits on every system: the number is exact.
int HandleNumber(HANDLE handle) { return static_cast<int>(HandleToLong(handle)); }

}  // namespace

// Creating the mutex and learning that it already existed are one step. A
// mutex made by another user's program cannot be opened (access denied):
// it is there all the same. Any other failure guards nothing.
std::optional<InstanceLock> InstanceLock::Acquire(const String& name) {
    std::optional<std::wstring> wide = win32::WideFromCp932(name);
    if (!wide || wide->empty()) return InstanceLock(-1);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, wide->c_str());
    const DWORD error = GetLastError();
    if (!mutex) return error == ERROR_ACCESS_DENIED ? std::nullopt : std::optional<InstanceLock>(InstanceLock(-1));
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return std::nullopt;
    }
    return InstanceLock(HandleNumber(mutex));
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
    if (fd_ >= 0) CloseHandle(LongToHandle(fd_));  // the last handle closed ends the mutex
    fd_ = -1;
}

}  // namespace fw
