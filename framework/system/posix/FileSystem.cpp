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

#include "framework/base/Exception.h"
#include "framework/system/Encoding.h"
#include "framework/system/SystemPath.h"
#include "framework/system/posix/SystemCalls.h"

namespace fw {

namespace {

constexpr size_t kTransferChunk = 1 << 20;
constexpr int kMaximumLinks = 40;
const char kTemporaryInfix[] = ".vokta-tmp.";
constexpr size_t kTemporaryLetters = 6;  // the XXXXXX that MakeTemporary fills
constexpr int64_t kLongestPause = 50'000'000;  // nanoseconds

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

FileOpenError OpenFailure(const String& name, const std::string& reason) {
    return FileOpenError(FormatText("ﾌｧｲﾙ %s は開けません", name), reason);
}

FileCreateError CreateFailure(const String& name, const std::string& reason) {
    return FileCreateError(FormatText("ﾌｧｲﾙ %s を作成できません", name), reason);
}

WriteError WriteFailure(const std::string& reason) { return WriteError("ｽﾄﾘｰﾑへの書き込みｴﾗｰ", reason); }

NotDurableError NotDurable(const String& name, const std::string& reason) {
    return NotDurableError(FormatText("ﾌｧｲﾙ %s は書き込みましたが、まだﾃﾞｨｽｸに確実に保存されていません", name), reason);
}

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

// Nanoseconds on the monotonic clock.
int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

int64_t LockDeadline() { return Now() + int64_t{LockWaitMilliseconds} * 1'000'000; }

// Takes the lock on fd, polling until deadline while another program holds
// it. Returns 0, or the error: EWOULDBLOCK when the wait ran out.
int LockBefore(int fd, int operation, int64_t deadline) {
    int64_t pause = 1'000'000;
    for (;;) {
        if (sys::Flock(fd, operation | LOCK_NB) == 0) return 0;
        if (errno != EWOULDBLOCK && errno != EINTR) return errno;
        const int64_t left = deadline - Now();
        if (left <= 0) return EWOULDBLOCK;
        const int64_t nap = std::min(pause, left);
        const timespec interval{static_cast<time_t>(nap / 1'000'000'000), static_cast<long>(nap % 1'000'000'000)};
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
    const int64_t deadline = LockDeadline();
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
        if (Now() >= deadline) throw OpenFailure(name, FileInUseReason);
    }
}

FileStamp StampOf(const struct stat& status) {
    return {status.st_size, int64_t{status.st_mtim.tv_sec} * 1000000000 + status.st_mtim.tv_nsec};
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
            if (errno != ENOENT) throw CreateFailure(name, Reason(errno));
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return target;
        }
        std::string linked;
        if (links == kMaximumLinks) throw CreateFailure(name, Reason(ELOOP));
        if (sys::Readlink(target.path, linked) != 0) throw CreateFailure(name, Reason(errno));
        target.path = linked.starts_with('/') ? linked : DirectoryPrefix(target.path) + linked;
    }
}

// Checks that the existing target may be replaced and locks it, keeping
// other opens out until the new file is in place. Returns the descriptor,
// or -1 when, once locked, the target is no longer the file at its path
// (the previous holder replaced it): the caller resolves it again.
// Read-only stands for the Windows attribute too: no write bit at all
// refuses the file even where root could write it. The lock is taken on a
// descriptor opened for writing, so that the open itself refuses a file we
// may not write. A file this process holds through a WriteLock is in our
// own hands already.
int LockExistingTarget(Target& target, const String& name, int64_t deadline) {
    if (!S_ISREG(target.status.st_mode)) throw CreateFailure(name, NotRegularReason(target.status));
    if ((target.status.st_mode & 0222) == 0) throw CreateFailure(name, "the file is read-only");
    Descriptor lock(sys::Open(target.path, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!lock.Valid()) throw CreateFailure(name, Reason(errno));
    if (HeldHere(target.status)) return lock.Release();
    if (const int error = LockBefore(lock.Get(), LOCK_EX, deadline)) throw CreateFailure(name, LockReason(error));
    struct stat locked {};
    if (sys::Fstat(lock.Get(), locked) != 0 || sys::Lstat(target.path, target.status) != 0)
        throw CreateFailure(name, Reason(errno));
    return IdentityOf(locked) == IdentityOf(target.status) ? lock.Release() : -1;
}

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
    return entry.size() == prefix.size() + kTemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + prefix.size(), entry.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Removes what a replace of the target that was killed left behind: our own
// regular files named as its temporary files are. Runs under the target's
// lock, so that no replace of it is under way. Outside the fault seam, as
// the replace does not depend on it.
void RemoveStaleTemporaries(const std::string& targetPath) {
    const std::string directory = DirectoryPrefix(targetPath);
    const std::string prefix = targetPath.substr(directory.size()) + kTemporaryInfix;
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

// A temporary file beside the target, created with mode (the umask
// applied), removed on destruction unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const std::string& targetPath, mode_t mode, const String& name)
        : path_(targetPath + kTemporaryInfix + std::string(kTemporaryLetters, 'X')),
          file_(sys::MakeTemporary(path_, mode)) {
        if (!file_.Valid()) throw CreateFailure(name, Reason(errno));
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
    // Renames the file to target: over what is there, or only while nothing is.
    bool MoveTo(const std::string& target, bool replacing) {
        renamed_ = (replacing ? sys::Rename(path_, target) : sys::RenameToNewName(path_, target)) == 0;
        return renamed_;
    }

private:
    std::string path_;
    Descriptor file_;
    bool renamed_ = false;
};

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

// What a replace may write over, and the permissions it gives the file.
struct ReplaceOptions {
    NewFileAccess access = NewFileAccess::Everyone;  // for a new file
    std::optional<mode_t> copied;                    // the copied file's, for new and replaced files alike
    bool newFileOnly = false;                        // nothing may be at the name, before or at the rename
};

// The final file's mode: a copy's source's, kept writable by its owner; a
// replaced file's own; none for a new file, whose mode is its creation mode.
std::optional<mode_t> FinalMode(const Target& target, const ReplaceOptions& choice) {
    if (choice.copied) return (*choice.copied & 0777) | S_IWUSR;
    if (target.exists) return target.status.st_mode & 07777;
    return std::nullopt;
}

// The temporary file is never readable by more than the final file: a new
// file is created with the usual mode for the umask (or private when
// asked); any other starts at most private and takes its final mode once
// written.
mode_t TemporaryMode(const std::optional<mode_t>& finalMode, NewFileAccess access) {
    if (finalMode) return *finalMode & 0600;
    return access == NewFileAccess::OwnerOnly ? 0600 : 0666;
}

// Gives the replacement the old file's owner (where we may) and its final
// mode.
bool TakeOverAttributes(int fd, const Target& target, const std::optional<mode_t>& finalMode) {
    const struct stat& old = target.status;
    if (target.exists && (old.st_uid != User() || old.st_gid != Group())) {
        sys::Fchown(fd, old.st_uid, old.st_gid);  // refused unless privileged: the file becomes ours
    }
    return !finalMode || sys::Fchmod(fd, *finalMode) == 0;
}

// 0, or the error that kept the directory from being flushed.
int SyncDirectory(const std::string& targetPath) {
    std::string directory = DirectoryPrefix(targetPath);
    Descriptor handle(sys::Open(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.Valid() || sys::Fsync(handle.Get()) != 0 || !handle.Close()) return errno;
    return 0;
}

const char kFileExistsReason[] = "the file already exists";

// The name for a new file only: a symlink, even a dangling one, is
// something there already.
Target NewTarget(const std::string& path, const String& name) {
    Target target{path};
    if (sys::Lstat(path, target.status) == 0) throw CreateFailure(name, kFileExistsReason);
    if (errno != ENOENT) throw CreateFailure(name, Reason(errno));
    return target;
}

// The target, locked when it exists.
Target LockedTarget(const std::string& path, const String& name, int& locked) {
    const int64_t deadline = LockDeadline();
    for (;;) {
        Target target = ResolveTarget(path, name);
        if (!target.exists || (locked = LockExistingTarget(target, name, deadline)) >= 0) return target;
        if (Now() >= deadline) throw CreateFailure(name, FileInUseReason);
    }
}

void Replace(const std::string& path, const String& name, const char* data, size_t size, const ReplaceOptions& choice) {
    if (path.empty() || path.ends_with('/')) throw CreateFailure(name, Reason(path.empty() ? ENOENT : EISDIR));
    int locked = -1;
    const Target target = choice.newFileOnly ? NewTarget(path, name) : LockedTarget(path, name, locked);
    const Descriptor lock(locked);
    if (target.exists) RemoveStaleTemporaries(target.path);

    const std::optional<mode_t> finalMode = FinalMode(target, choice);
    TemporaryFile temporary(target.path, TemporaryMode(finalMode, choice.access), name);
    std::string reason;
    if (!WriteAll(temporary.Fd(), data, size, reason)) throw WriteFailure(reason);
    if (!TakeOverAttributes(temporary.Fd(), target, finalMode) || sys::Fsync(temporary.Fd()) != 0 ||
        !temporary.Close()) {
        throw WriteFailure(Reason(errno));
    }
    if (!temporary.MoveTo(target.path, !choice.newFileOnly)) {
        // Another program made the file while ours was written: its file stays.
        if (errno == EEXIST && choice.newFileOnly) throw CreateFailure(name, kFileExistsReason);
        throw WriteFailure(Reason(errno));
    }
    if (const int error = SyncDirectory(target.path)) throw NotDurable(name, Reason(error));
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
        if (got <= 0) throw ReadError("ｽﾄﾘｰﾑからの読み込みｴﾗｰ", got < 0 ? Reason(errno) : "the file ended early");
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
    Replace(ToSystemPath(name), name, data, size, {});
}

void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions) {
    Replace(ToSystemPath(name), name, data, size, {NewFileAccess::Everyone, static_cast<mode_t>(permissions.Bits)});
}

void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess access) {
    const String name = Utf8ToCp932(path.Path);
    if (!MakeDirectories(DirectoryPrefix(path.Path))) throw CreateFailure(name, Reason(errno));
    Replace(path.Path, name, data, size, {access, std::nullopt});
}

void CreateFileSafely(const String& name, const char* data, size_t size) {
    ReplaceOptions options;
    options.newFileOnly = true;
    Replace(ToSystemPath(name), name, data, size, options);
}

bool FileExists(const String& name) {
    struct stat status {};
    return sys::Stat(ToSystemPath(name), status) == 0 && !S_ISDIR(status.st_mode);
}

bool RemoveFile(const String& name) { return sys::Unlink(ToSystemPath(name)) == 0; }

}  // namespace fw
