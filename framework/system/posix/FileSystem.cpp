#include "framework/system/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "framework/base/Exception.h"
#include "framework/system/Encoding.h"
#include "framework/system/SystemPath.h"
#include "framework/system/posix/SystemCalls.h"

namespace fw {

namespace {

constexpr size_t kTransferChunk = 1 << 20;
constexpr int kMaximumLinks = 40;
const char kTemporarySuffix[] = ".vokta-tmp.XXXXXX";

FileOpenError OpenFailure(const String& name) {
    return FileOpenError(FormatText("ﾌｧｲﾙ %s は開けません", name));
}

FileCreateError CreateFailure(const String& name) {
    return FileCreateError(FormatText("ﾌｧｲﾙ %s を作成できません", name));
}

WriteError WriteFailure() { return WriteError("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"); }

// A descriptor closed on destruction; a failure to close there is ignored:
// nothing was written through it, or a failure was already reported.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) sys::Close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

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

int OpenForReading(const std::string& path) {
    // Non-blocking so that a FIFO does not hang the open; regular files are
    // unaffected, and anything else is refused after fstat.
    return sys::Open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

bool TryLock(int fd, FileLock lock) {
    return sys::Flock(fd, (lock == FileLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

// Everything up to and including the last "/", or "" for a bare name.
std::string DirectoryPrefix(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

struct Target {
    std::string path;  // the final file, after following every symlink
    bool exists = false;
    struct stat status {};
};

Target ResolveTarget(const std::string& path, const String& name) {
    Target target{path};
    for (int links = 0;; ++links) {
        if (sys::Lstat(target.path, target.status) != 0) {
            if (errno != ENOENT) throw CreateFailure(name);
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        std::string linked;
        if (links == kMaximumLinks || sys::Readlink(target.path, linked) != 0) throw CreateFailure(name);
        target.path = linked.starts_with('/') ? linked : DirectoryPrefix(target.path) + linked;
    }
}

// Checks that the existing target may be replaced and locks it, keeping
// other opens out until the new file is in place. Returns the descriptor.
// Read-only stands for the Windows attribute too: no write bit at all
// refuses the file even where root could write it. The lock is taken on a
// descriptor opened for writing, so that the open itself refuses a file we
// may not write.
int LockExistingTarget(const Target& target, const String& name) {
    if (!S_ISREG(target.status.st_mode) || (target.status.st_mode & 0222) == 0) throw CreateFailure(name);
    Descriptor lock(sys::Open(target.path, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!lock.Valid() || !TryLock(lock.Get(), FileLock::Exclusive)) throw CreateFailure(name);
    return lock.Release();
}

// A temporary file beside the target, created with mode (the umask
// applied), removed on destruction unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const std::string& targetPath, mode_t mode, const String& name)
        : path_(targetPath + kTemporarySuffix), file_(sys::MakeTemporary(path_, mode)) {
        if (!file_.Valid()) throw CreateFailure(name);
    }
    ~TemporaryFile() {
        if (renamed_) return;
        if (file_.Valid()) file_.Close();
        // Outside the fault seam: this runs only after a failure, and tests
        // check that it leaves nothing behind.
        ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    bool RenameOver(const std::string& target) {
        renamed_ = sys::Rename(path_, target) == 0;
        return renamed_;
    }

private:
    std::string path_;
    Descriptor file_;
    bool renamed_ = false;
};

// Writes every byte, retrying interrupted writes; a short write fails.
bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const size_t chunk = std::min(size - done, kTransferChunk);
        const ssize_t written = sys::Write(fd, data + done, chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written != static_cast<ssize_t>(chunk)) return false;
        done += chunk;
    }
    return true;
}

// A new file is created with the usual mode for the umask (or private when
// asked); a replacement starts private and takes over the old file's mode
// once written.
mode_t TemporaryMode(const Target& target, NewFileAccess access) {
    return target.exists || access == NewFileAccess::OwnerOnly ? 0600 : 0666;
}

// Gives the replacement the old file's owner (where we may) and mode.
bool TakeOverAttributes(int fd, const Target& target) {
    if (!target.exists) return true;
    static const uid_t user = ::geteuid();  // the program never changes its credentials
    static const gid_t group = ::getegid();
    const struct stat& old = target.status;
    if (old.st_uid != user || old.st_gid != group) {
        sys::Fchown(fd, old.st_uid, old.st_gid);  // refused unless privileged: the file becomes ours
    }
    return sys::Fchmod(fd, old.st_mode & 07777) == 0;
}

bool SyncDirectory(const std::string& targetPath) {
    std::string directory = DirectoryPrefix(targetPath);
    Descriptor handle(sys::Open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return handle.Valid() && sys::Fsync(handle.Get()) == 0 && handle.Close();
}

}  // namespace

InputFile::InputFile(const String& name, FileLock lock) : InputFile(ToSystemPath(name), name, lock) {}

InputFile::InputFile(const NativePath& path, FileLock lock) : InputFile(path.Path, Utf8ToCp932(path.Path), lock) {}

InputFile::InputFile(const std::string& path, const String& name, FileLock lock)
    : fd_(OpenForReading(path)), size_(0) {
    if (fd_ < 0) throw OpenFailure(name);
    struct stat status {};
    if (!TryLock(fd_, lock) || sys::Fstat(fd_, status) != 0 || !S_ISREG(status.st_mode)) {
        sys::Close(fd_);
        throw OpenFailure(name);
    }
    size_ = status.st_size;
}

InputFile::~InputFile() { sys::Close(fd_); }  // a reader has nothing to lose on close

void InputFile::ReadExactly(char* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = sys::Read(fd_, buffer + done, std::min(count - done, kTransferChunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw ReadError("ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
        done += static_cast<size_t>(got);
    }
}

namespace {

void Replace(const std::string& path, const String& name, const char* data, size_t size, NewFileAccess access) {
    if (path.empty() || path.ends_with('/')) throw CreateFailure(name);
    const Target target = ResolveTarget(path, name);

    const Descriptor lock(target.exists ? LockExistingTarget(target, name) : -1);

    TemporaryFile temporary(target.path, TemporaryMode(target, access), name);
    if (!WriteAll(temporary.Fd(), data, size) || !TakeOverAttributes(temporary.Fd(), target) ||
        sys::Fsync(temporary.Fd()) != 0 || !temporary.Close() || !temporary.RenameOver(target.path)) {
        throw WriteFailure();
    }
    if (!SyncDirectory(target.path)) throw WriteFailure();
}

// Like mkdir -p, with mode 0700 for every directory it creates.
bool MakeDirectories(const std::string& directory) {
    for (size_t slash = directory.find('/', 1); slash != std::string::npos; slash = directory.find('/', slash + 1)) {
        if (sys::Mkdir(directory.substr(0, slash), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat status {};
    return sys::Stat(directory, status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

void WriteFileSafely(const String& name, const char* data, size_t size) {
    Replace(ToSystemPath(name), name, data, size, NewFileAccess::Everyone);
}

void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess access) {
    const String name = Utf8ToCp932(path.Path);
    if (!MakeDirectories(DirectoryPrefix(path.Path))) throw CreateFailure(name);
    Replace(path.Path, name, data, size, access);
}

bool FileExists(const String& name) {
    struct stat status {};
    return sys::Stat(ToSystemPath(name), status) == 0 && !S_ISDIR(status.st_mode);
}

bool RemoveFile(const String& name) { return sys::Unlink(ToSystemPath(name)) == 0; }

}  // namespace fw
