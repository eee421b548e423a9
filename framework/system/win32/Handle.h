#pragma once
// A handle closed on destruction; a failure to close there is ignored:
// nothing was written through it, or a failure was already reported.
#include <windows.h>

#include <utility>

#include "framework/system/win32/SystemCalls.h"

namespace fw {

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() {
        if (Valid()) sys::Close(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            if (Valid()) sys::Close(handle_);
            handle_ = other.Release();
        }
        return *this;
    }

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    // Closes now; false when the close reported a failure.
    bool Close() { return sys::Close(Release()); }

private:
    HANDLE handle_;
};

}  // namespace fw
