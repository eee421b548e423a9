#include "framework/system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace fw {

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// The fallback under the shared temporary directory is used only when it is a
// real directory of the user's own that nobody else may enter; opening it
// without following a final symlink and checking the open descriptor leaves
// no gap for a planted link or a swapped directory.
int OpenPrivateTemporaryDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(IsAbsolute(tmp) ? tmp : "/tmp") + "/vokta-" + std::to_string(geteuid());
    mkdir(path.c_str(), 0700);  // an existing one is checked below
    int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status;
    bool isPrivate = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) &&
                     status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
    if (!isPrivate) {
        close(fd);
        return -1;
    }
    return fd;
}

// The directory holding the lock files, or -1 when none can be used safely.
int OpenRuntimeDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (IsAbsolute(runtime)) return open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return OpenPrivateTemporaryDirectory();
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const String& name) {
    int directory = OpenRuntimeDirectory();
    if (directory < 0) return InstanceLock(-1);
    std::string fileName = "vokta-" + name + ".lock";
    int fd = openat(directory, fileName.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(directory);
    if (fd < 0) return InstanceLock(-1);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        if (heldElsewhere) return std::nullopt;
        return InstanceLock(-1);
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    Release();
}

void InstanceLock::Release() {
    if (fd_ >= 0) close(fd_);  // closing the last descriptor drops the flock
    fd_ = -1;
}

}  // namespace fw
