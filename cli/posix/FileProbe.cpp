#include "cli/FileProbe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cli {

std::string OpenProbe(const std::filesystem::path& path, bool forWriting) {
    // O_NONBLOCK: a FIFO put in the file's place must not hang the probe.
    const int fd = ::open(path.c_str(), (forWriting ? O_WRONLY : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::strerror(errno);
    // Any lock another open holds stopped the file layer's non-blocking one.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked ? "in use by another program" : "";
}

std::string FolderProbe(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno);
}

}  // namespace cli
