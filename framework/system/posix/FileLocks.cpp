/*
 * Keeps the list of files this process holds and waits for a flock by polling, with the growing
 * pauses of PauseBeforeRetry, until a deadline.
 */
#include "framework/system/posix/FileLocks.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>

#include "framework/system/FileSystem.h"
#include "framework/system/Replace.h"
#include "framework/system/posix/SystemCalls.h"
#include "framework/system/posix/SystemReason.h"

namespace fw {

std::vector<FileIdentity>& HeldByThisProcess() {
    static std::vector<FileIdentity> held;
    return held;
}

bool HeldHere(const struct stat& status) {
    const std::vector<FileIdentity>& held = HeldByThisProcess();
    // Compares device and inode, so a file is found under whatever name it was opened.
    return std::find(held.begin(), held.end(), IdentityOf(status)) != held.end();
}

int LockBefore(int fd, int64_t deadline) {
    int64_t pause = 1;
    for (;;) {
        if (sys::Flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        // A lock held elsewhere and an interrupted call are both tried again; other errors return
        // at once.
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        if (!PauseBeforeRetry(pause, deadline)) return EWOULDBLOCK;
    }
}

std::string LockReason(int error) { return error == EWOULDBLOCK ? FileInUseReason : Reason(error); }

}  // namespace fw
