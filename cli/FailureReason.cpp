#include "cli/FailureReason.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "framework/system/SystemPath.h"

namespace cli {

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// The reason an existing file cannot be opened with flags and locked, or "".
// O_NONBLOCK: a FIFO put in the file's place must not hang the check.
std::string OpenAndLockReason(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return SystemReason(errno);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked ? "in use by another program" : "";
}

// The reason the existing file at path cannot be used, or "".
std::string ExistingFileReason(const std::string& path, const struct stat& status, int flags) {
    if (S_ISDIR(status.st_mode)) return SystemReason(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    if (flags != O_RDONLY && (status.st_mode & 0222) == 0) return "the file is read-only";
    return OpenAndLockReason(path, flags);
}

}  // namespace

std::string ReadFailureReason(const fw::String& path) {
    const std::string system = fw::ToSystemPath(path);
    struct stat status {};
    if (::stat(system.c_str(), &status) != 0) return SystemReason(errno);
    return ExistingFileReason(system, status, O_RDONLY);
}

std::string ReplaceFailureReason(const fw::String& path) {
    const std::string system = fw::ToSystemPath(path);
    struct stat status {};
    if (::stat(system.c_str(), &status) == 0) {
        std::string reason = ExistingFileReason(system, status, O_WRONLY);
        if (!reason.empty()) return reason;
    } else if (errno != ENOENT) {
        return SystemReason(errno);
    }
    // The replacement is made beside the file, in its folder.
    const std::filesystem::path folder = std::filesystem::path(system).parent_path();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) return SystemReason(errno);
    return "";
}

std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + ": " + reason;
}

}  // namespace cli
