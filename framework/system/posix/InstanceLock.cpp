#include "framework/system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace fw {

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// A fallback directory is used only when it is a real directory of the
// user's own that nobody else may enter; opening it without following a
// final symlink and checking the open descriptor leaves no gap for a planted
// link or a swapped directory.
int OpenPrivateDirectory(const std::string& path) {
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

std::string TemporaryFallback() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(IsAbsolute(tmp) ? tmp : "/tmp") + "/vokta-" + std::to_string(geteuid());
}

// $XDG_STATE_HOME/vokta, or ~/.local/state/vokta; its missing parents are
// made private too. "" without a home.
std::string StateFallback() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (IsAbsolute(state)) base = state;
    else if (IsAbsolute(home)) base = std::string(home) + "/.local/state";
    else return "";
    for (size_t slash = base.find('/', 1); slash != std::string::npos; slash = base.find('/', slash + 1))
        mkdir(base.substr(0, slash).c_str(), 0700);
    mkdir(base.c_str(), 0700);
    return base + "/vokta";
}

// The lock file called fileName in the open directory, which is closed;
// -1 when either is missing.
int OpenLockFileIn(int directory, const std::string& fileName) {
    if (directory < 0) return -1;
    int fd = openat(directory, fileName.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    close(directory);
    return fd;
}

// The lock file called fileName in the first directory that can hold it
// safely, or -1: the runtime directory when it is named, then the private
// fallbacks, made only when needed: when it is not named, or cannot be used
// (a file, or a stale folder that no longer exists).
int OpenLockFile(const std::string& fileName) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (IsAbsolute(runtime)) {
        int fd = OpenLockFileIn(open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC), fileName);
        if (fd >= 0) return fd;
    }
    for (std::string (*fallback)() : {TemporaryFallback, StateFallback}) {
        const std::string path = fallback();
        int fd = path.empty() ? -1 : OpenLockFileIn(OpenPrivateDirectory(path), fileName);
        if (fd >= 0) return fd;
    }
    return -1;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const String& name) {
    int fd = OpenLockFile("vokta-" + name + ".lock");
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
