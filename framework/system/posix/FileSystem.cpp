#include "framework/system/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/system/Encoding.h"
#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/SystemPath.h"
#include "framework/system/posix/SystemCalls.h"

namespace fw {

namespace {

constexpr size_t kTransferChunk = 1 << 20;
constexpr int kMaximumLinks = 40;
const char kTemporaryInfix[] = ".vokta-tmp.";
constexpr size_t kTemporaryLetters = 6;  // the XXXXXX that MakeTemporary fills
constexpr int64_t kLongestPause = 50;  // milliseconds

std::string Reason(int error) {
    const char* description = ::strerrordesc_np(error);
    return description ? description : "error " + std::to_string(error);
}

// The reason for refusing what is not a regular file.
std::string NotRegularReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? Reason(EISDIR) : "not a regular file";
}

// The reason for a failed lock: EWOULDBLOCK is another program's lock.
std::string LockReason(int error) { return error == EWOULDBLOCK ? FileInUseReason : Reason(error); }

// The program never changes its credentials.
uid_t User() {
    static const uid_t user = ::geteuid();
    return user;
}

gid_t Group() {
    static const gid_t group = ::getegid();
    return group;
}

// A descriptor closed on destruction; a failure to close there is ignored:
// nothing was written through it, or a failure was already reported.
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

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// The files this process holds through WriteLocks (one entry per lock).
std::vector<FileIdentity>& HeldByThisProcess() {
    static std::vector<FileIdentity> held;
    return held;
}

bool HeldHere(const struct stat& status) {
    const std::vector<FileIdentity>& held = HeldByThisProcess();
    return std::find(held.begin(), held.end(), IdentityOf(status)) != held.end();
}

// Takes the lock on fd, polling until deadline (MonotonicMilliseconds)
// while another program holds it. Returns 0, or the error: EWOULDBLOCK when
// the wait ran out.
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

int LockOperation(FileLock lock) { return lock == FileLock::Exclusive ? LOCK_EX : LOCK_SH; }

// Opens the regular file at path and takes lock on it, unless this process
// holds it already. A previous holder may have renamed a new file over path
// while we waited: then the file path names now is opened and locked in
// turn. Non-blocking, so that a FIFO does not hang the open; status gets
// the file's state once locked.
int OpenLocked(const std::string& path, const String& name, FileLock lock, struct stat& status) {
    const int64_t deadline = LockDeadlineFromNow();
    for (;;) {
        Descriptor file(sys::Open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!file.Valid() || sys::Fstat(file.Get(), status) != 0) throw OpenFailure(name, Reason(errno));
        if (!S_ISREG(status.st_mode)) throw OpenFailure(name, NotRegularReason(status));
        if (HeldHere(status)) return file.Release();
        if (const int error = LockBefore(file.Get(), LockOperation(lock), deadline))
            throw OpenFailure(name, LockReason(error));
        const FileIdentity locked = IdentityOf(status);
        if (sys::Stat(path, status) != 0) throw OpenFailure(name, Reason(errno));
        if (IdentityOf(status) == locked) return file.Release();
        if (MonotonicMilliseconds() >= deadline) throw OpenFailure(name, FileInUseReason);
    }
}

FileStamp StampOf(const struct stat& status) {
    return {status.st_size, int64_t{status.st_mtim.tv_sec} * 1000000000 + status.st_mtim.tv_nsec};
}

// Everything up to and including the last "/", or "" for a bare name.
std::string DirectoryPrefix(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// Follows path's symlinks to the final file; exists tells whether one is
// there. Fails with errno set.
bool ResolveLinks(std::string& path, struct stat& status, bool& exists) {
    for (int links = 0;; ++links) {
        if (sys::Lstat(path, status) != 0) {
            exists = false;
            return errno == ENOENT;
        }
        exists = true;
        if (!S_ISLNK(status.st_mode)) return true;
        std::string linked;
        if (links == kMaximumLinks) {
            errno = ELOOP;
            return false;
        }
        if (sys::Readlink(path, linked) != 0) return false;
        path = linked.starts_with('/') ? linked : DirectoryPrefix(path) + linked;
    }
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
    return entry.size() == prefix.size() + kTemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + prefix.size(), entry.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Writes every byte, retrying interrupted writes. A short write fails, with
// reason telling why.
bool WriteAll(int fd, const char* data, size_t size, std::string& reason) {
    size_t done = 0;
    while (done < size) {
        const size_t chunk = std::min(size - done, kTransferChunk);
        const ssize_t written = sys::Write(fd, data + done, chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written != static_cast<ssize_t>(chunk)) {
            reason = written < 0 ? Reason(errno) : "the system wrote only part of the data";
            return false;
        }
        done += chunk;
    }
    return true;
}

// The permissions a replace gives the file it writes.
struct ReplaceModes {
    NewFileAccess access = NewFileAccess::Everyone;  // for a new file, when nothing is copied
    std::optional<mode_t> copied;                    // the copied file's
    CopiedPermissions use = CopiedPermissions::ForEveryFile;
};

// A replace's steps in POSIX calls. The lock is an exclusive flock on a
// descriptor opened for writing, so that the open itself refuses a file we
// may not write; it is held until the folder is flushed.
class PosixReplace final : public ReplaceSteps {
public:
    PosixReplace(std::string path, const ReplaceModes& modes) : path_(std::move(path)), modes_(modes) {}
    ~PosixReplace() override {
        if (temporary_.empty() || moved_) return;
        if (temporaryFile_.Valid()) temporaryFile_.Close();
        // Outside the fault seam: this runs only after a failure, and tests
        // check that it leaves nothing behind.
        ::unlink(temporary_.c_str());
    }

    bool Resolve(bool followLinks, bool& exists) override {
        if (path_.empty() || path_.ends_with('/')) return Fail(Reason(path_.empty() ? ENOENT : EISDIR));
        target_ = path_;
        if (followLinks) {
            if (!ResolveLinks(target_, status_, exists_)) return Fail(Reason(errno));
        } else {
            exists_ = sys::Lstat(target_, status_) == 0;
            if (!exists_ && errno != ENOENT) return Fail(Reason(errno));
        }
        exists = exists_;
        return true;
    }

    // Read-only stands for the Windows attribute too: no write bit at all
    // refuses the file even where root could write it. A file this process
    // holds through a WriteLock is in our own hands already.
    bool Lock(int64_t deadline) override {
        if (!S_ISREG(status_.st_mode)) return Fail(NotRegularReason(status_));
        if ((status_.st_mode & 0222) == 0) return Fail("the file is read-only");
        lock_ = Descriptor(sys::Open(target_, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!lock_.Valid()) return Fail(Reason(errno));
        heldHere_ = HeldHere(status_);
        if (heldHere_) return true;
        if (const int error = LockBefore(lock_.Get(), LOCK_EX, deadline)) return Fail(LockReason(error));
        return true;
    }

    bool NameHoldsLockedFile(bool& holds) override {
        holds = true;
        if (heldHere_) return true;
        struct stat locked {};
        if (sys::Fstat(lock_.Get(), locked) != 0 || sys::Lstat(target_, status_) != 0) return Fail(Reason(errno));
        holds = IdentityOf(locked) == IdentityOf(status_);
        if (!holds) lock_ = Descriptor();
        return true;
    }

    // Our own regular files named as its temporary files are. Runs under the
    // target's lock, so that no replace of it is under way. Outside the
    // fault seam, as the replace does not depend on it.
    void RemoveStaleTemporaries() override {
        const std::string directory = DirectoryPrefix(target_);
        const std::string prefix = target_.substr(directory.size()) + kTemporaryInfix;
        DIR* entries = ::opendir(directory.empty() ? "." : directory.c_str());
        if (!entries) return;
        while (const dirent* entry = ::readdir(entries)) {
            struct stat status {};
            if (IsTemporaryName(entry->d_name, prefix) &&
                ::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(status.st_mode) && status.st_uid == User())
                ::unlinkat(::dirfd(entries), entry->d_name, 0);
        }
        ::closedir(entries);
    }

    // The temporary file is never readable by more than the final file: a
    // new file is created with the usual mode for the umask (or private when
    // asked); any other starts at most private and takes its final mode
    // once written.
    bool CreateTemporary() override {
        finalMode_ = FinalMode();
        const mode_t mode = finalMode_ ? *finalMode_ & 0600 : modes_.access == NewFileAccess::OwnerOnly ? 0600 : 0666;
        std::string pattern = target_ + kTemporaryInfix + std::string(kTemporaryLetters, 'X');
        temporaryFile_ = Descriptor(sys::MakeTemporary(pattern, mode));
        if (!temporaryFile_.Valid()) return Fail(Reason(errno));
        temporary_ = pattern;
        return true;
    }

    bool Write(const char* data, size_t size) override {
        std::string reason;
        return WriteAll(temporaryFile_.Get(), data, size, reason) || Fail(reason);
    }

    bool TakeAttributes() override {
        // Refused unless we are privileged: the file then becomes ours.
        if (exists_ && (status_.st_uid != User() || status_.st_gid != Group()))
            sys::Fchown(temporaryFile_.Get(), status_.st_uid, status_.st_gid);
        return !finalMode_ || sys::Fchmod(temporaryFile_.Get(), *finalMode_) == 0 || Fail(Reason(errno));
    }

    bool Flush() override {
        return (sys::Fsync(temporaryFile_.Get()) == 0 && temporaryFile_.Close()) || Fail(Reason(errno));
    }

    bool ReleaseLockForMove() override { return true; }  // a rename replaces an open file

    Moved Move(bool replacing) override {
        moved_ = (replacing ? sys::Rename(temporary_, target_) : sys::RenameToNewName(temporary_, target_)) == 0;
        if (moved_) return Moved::Done;
        if (!replacing && errno == EEXIST) return Moved::NameTaken;
        Fail(Reason(errno));
        return Moved::Failed;
    }

    bool FlushFolder() override {
        const std::string directory = DirectoryPrefix(target_);
        Descriptor handle(sys::Open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return (handle.Valid() && sys::Fsync(handle.Get()) == 0 && handle.Close()) || Fail(Reason(errno));
    }

private:
    // The final file's mode: a copy's source's, kept writable by its owner,
    // where use says; else a replaced file's own; none for a new file that
    // is no copy, whose mode is its creation mode.
    std::optional<mode_t> FinalMode() const {
        if (modes_.copied && (modes_.use == CopiedPermissions::ForEveryFile || !exists_))
            return (*modes_.copied & 0777) | S_IWUSR;
        if (exists_) return status_.st_mode & 07777;
        return std::nullopt;
    }

    std::string path_;     // as named
    ReplaceModes modes_;
    std::string target_;   // the final file, after following every symlink
    bool exists_ = false;
    struct stat status_ {};
    Descriptor lock_;
    bool heldHere_ = false;
    std::optional<mode_t> finalMode_;
    std::string temporary_;
    Descriptor temporaryFile_;
    bool moved_ = false;
};

void ReplaceAt(const std::string& path, const String& name, const char* data, size_t size, const ReplaceModes& modes,
               bool newFileOnly = false) {
    PosixReplace steps(path, modes);
    Replace(steps, name, data, size, newFileOnly);
}

// Like mkdir -p, with mode 0700 for every directory it creates.
bool MakeDirectories(const std::string& directory) {
    for (size_t slash = directory.find('/', 1); slash != std::string::npos; slash = directory.find('/', slash + 1)) {
        if (sys::Mkdir(directory.substr(0, slash), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat status {};
    if (sys::Stat(directory, status) != 0) return false;
    if (S_ISDIR(status.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

}  // namespace

int64_t MonotonicMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

InputFile::InputFile(const String& name, FileLock lock) : InputFile(ToSystemPath(name), name, lock) {}

InputFile::InputFile(const NativePath& path, FileLock lock) : InputFile(path.Path, Utf8ToCp932(path.Path), lock) {}

InputFile::InputFile(const std::string& path, const String& name, FileLock lock) : fd_(-1) {
    struct stat status {};
    fd_ = OpenLocked(path, name, lock, status);
    stamp_ = StampOf(status);
    permissions_.Bits = status.st_mode & 07777;
}

InputFile::~InputFile() { sys::Close(fd_); }  // a reader has nothing to lose on close

void InputFile::ReadExactly(char* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t got = sys::Read(fd_, buffer + done, std::min(count - done, kTransferChunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw ReadError(Translate("ｽﾄﾘｰﾑからの読み込みｴﾗｰ"), got < 0 ? Reason(errno) : "the file ended early");
        done += static_cast<size_t>(got);
    }
}

struct WriteLock::Held {
    Descriptor file;
    FileIdentity identity;
};

WriteLock::WriteLock(const String& name) {
    struct stat status {};
    const int fd = OpenLocked(ToSystemPath(name), name, FileLock::Exclusive, status);
    held_.reset(new Held{Descriptor(fd), IdentityOf(status)});
    HeldByThisProcess().push_back(held_->identity);
}

WriteLock::~WriteLock() {
    std::vector<FileIdentity>& held = HeldByThisProcess();
    held.erase(std::find(held.begin(), held.end(), held_->identity));
}

void WriteFileSafely(const String& name, const char* data, size_t size) {
    ReplaceAt(ToSystemPath(name), name, data, size, {});
}

void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions,
                     CopiedPermissions use) {
    ReplaceAt(ToSystemPath(name), name, data, size,
              {NewFileAccess::Everyone, static_cast<mode_t>(permissions.Bits), use});
}

void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess access) {
    const String name = Utf8ToCp932(path.Path);
    if (!MakeDirectories(DirectoryPrefix(path.Path))) throw CreateFailure(name, Reason(errno));
    ReplaceAt(path.Path, name, data, size, {access, std::nullopt});
}

void CreateFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions) {
    ReplaceAt(ToSystemPath(name), name, data, size, {NewFileAccess::Everyone, static_cast<mode_t>(permissions.Bits)},
              true);
}

bool FileExists(const String& name) {
    struct stat status {};
    return sys::Stat(ToSystemPath(name), status) == 0 && !S_ISDIR(status.st_mode);
}

bool NothingAt(const String& name) {
    struct stat status {};
    return sys::Lstat(ToSystemPath(name), status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool RemoveFile(const String& name) { return sys::Unlink(ToSystemPath(name)) == 0; }

}  // namespace fw
