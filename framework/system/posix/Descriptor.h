#pragma once
// A file descriptor closed on destruction; a failure to close there is
// ignored: nothing was written through it, or a failure was already
// reported.
#include <utility>

#include "framework/system/posix/SystemCalls.h"

namespace fw {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) sys::Close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) sys::Close(fd_);
            fd_ = other.Release();
        }
        return *this;
    }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    // Closes now; false when close reported a failure.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return sys::Close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace fw
