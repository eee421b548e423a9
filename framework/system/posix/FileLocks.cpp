#include "framework/system/posix/FileLocks.h"

#include <sys/file.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

#include "framework/system/FileSystem.h"
#include "framework/system/Replace.h"
#include "framework/system/posix/SystemCalls.h"
#include "framework/system/posix/SystemReason.h"

namespace fw {

namespace {

constexpr int64_t kLongestPause = 50;  // milliseconds

}  // namespace

std::vector<FileIdentity>& HeldByThisProcess() {
    static std::vector<FileIdentity> held;
    return held;
}

bool HeldHere(const struct stat& status) {
    const std::vector<FileIdentity>& held = HeldByThisProcess();
    return std::find(held.begin(), held.end(), IdentityOf(status)) != held.end();
}

int LockBefore(int fd, int operation, int64_t deadline) {
    int64_t pause = 1;
    for (;;) {
        if (sys::Flock(fd, operation | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        const int64_t left = deadline - MonotonicMilliseconds();
        if (left <= 0) return EWOULDBLOCK;
        const int64_t nap = std::min(pause, left);
        const timespec interval{static_cast<time_t>(nap / 1000), static_cast<long>(nap % 1000 * 1'000'000)};
        ::nanosleep(&interval, nullptr);
        pause = std::min(pause * 2, kLongestPause);
    }
}

std::string LockReason(int error) { return error == EWOULDBLOCK ? FileInUseReason : Reason(error); }

}  // namespace fw
