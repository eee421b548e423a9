#pragma once
// The advisory locks of the file layer: which files this process holds
// through WriteLocks, and the bounded wait for a lock another program holds.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// The files this process holds through WriteLocks (one entry per lock).
std::vector<FileIdentity>& HeldByThisProcess();
bool HeldHere(const struct stat& status);

// Takes an exclusive flock on fd, polling until deadline
// (MonotonicMilliseconds) while another program holds it. Returns 0, or the
// error: EWOULDBLOCK when the wait ran out.
int LockBefore(int fd, int64_t deadline);

// The reason for a failed lock: EWOULDBLOCK is another program's lock.
std::string LockReason(int error);

}  // namespace fw
