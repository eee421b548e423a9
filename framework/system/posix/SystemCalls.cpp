#include "framework/system/posix/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdint>
#include <ctime>

namespace fw {

namespace {

// Letters that differ from call to call and from process to process; they
// need not be secret, as the exclusive create is what makes a name safe.
uint64_t NextNameBits() {
    static uint64_t state = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000000000 + static_cast<uint64_t>(now.tv_nsec);
    }();
    uint64_t bits = state += 0x9E3779B97F4A7C15;  // splitmix64
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// mkostemp with a mode of our choosing: fills the trailing "XXXXXX" with
// letters and digits and creates the file exclusively, taking new letters
// while the name is in use.
int CreateUniquely(std::string& pattern, mode_t mode) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr size_t kPlaces = 6;
    constexpr int kAttempts = 1000;
    if (!pattern.ends_with("XXXXXX")) {
        errno = EINVAL;
        return -1;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        uint64_t bits = NextNameBits();
        for (size_t i = pattern.size() - kPlaces; i < pattern.size(); ++i, bits /= sizeof kLetters - 1)
            pattern[i] = kLetters[bits % (sizeof kLetters - 1)];
        const int fd = ::open(pattern.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is still EEXIST
}

// Runs call unless the seam fails it, in which case errno is set and -1
// is returned.
template <typename Call>
auto Guarded(const char* name, Call call) -> decltype(call()) {
    if (int error = InterceptCall(name)) {
        errno = error;
        return -1;
    }
    return call();
}

}  // namespace

namespace sys {

int Open(const std::string& path, int flags, mode_t mode) {
    return Guarded("open", [&] { return ::open(path.c_str(), flags, mode); });
}

int Flock(int fd, int operation) {
    return Guarded("flock", [&] { return ::flock(fd, operation); });
}

int Fstat(int fd, struct stat& status) {
    return Guarded("fstat", [&] { return ::fstat(fd, &status); });
}

int Stat(const std::string& path, struct stat& status) {
    return Guarded("stat", [&] { return ::stat(path.c_str(), &status); });
}

int Lstat(const std::string& path, struct stat& status) {
    return Guarded("lstat", [&] { return ::lstat(path.c_str(), &status); });
}

int Readlink(const std::string& path, std::string& target) {
    return Guarded("readlink", [&] {
        char buffer[PATH_MAX];
        ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return -1;
        if (length == static_cast<ssize_t>(sizeof buffer)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        target.assign(buffer, static_cast<size_t>(length));
        return 0;
    });
}

int MakeTemporary(std::string& pattern, mode_t mode) {
    return Guarded("mkostemp", [&] { return CreateUniquely(pattern, mode); });
}

ssize_t Read(int fd, void* buffer, size_t count) {
    return Guarded("read", [&] { return ::read(fd, buffer, count); });
}

ssize_t Write(int fd, const void* buffer, size_t count) {
    return Guarded("write", [&] {
        if (count > 1 && ShortenThisWrite()) count /= 2;
        return ::write(fd, buffer, count);
    });
}

int Fchmod(int fd, mode_t mode) {
    return Guarded("fchmod", [&] { return ::fchmod(fd, mode); });
}

int Fchown(int fd, uid_t owner, gid_t group) {
    return Guarded("fchown", [&] { return ::fchown(fd, owner, group); });
}

int Fsync(int fd) {
    return Guarded("fsync", [&] { return ::fsync(fd); });
}

int Close(int fd) {
    int result = ::close(fd);
    if (int error = InterceptCall("close")) {
        errno = error;
        return -1;
    }
    return result;
}

int Rename(const std::string& from, const std::string& to) {
    return Guarded("rename", [&] { return ::rename(from.c_str(), to.c_str()); });
}

int RenameToNewName(const std::string& from, const std::string& to) {
    const int renamed =
        Guarded("rename", [&] { return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE); });
    if (renamed == 0 || (errno != EINVAL && errno != ENOSYS)) return renamed;
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());  // the file is in place; a second name left over harms nothing
    return 0;
}

int Mkdir(const std::string& path, mode_t mode) {
    return Guarded("mkdir", [&] { return ::mkdir(path.c_str(), mode); });
}

int Unlink(const std::string& path) {
    return Guarded("unlink", [&] { return ::unlink(path.c_str()); });
}

}  // namespace sys

}  // namespace fw
