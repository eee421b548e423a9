#include "framework/system/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "framework/system/Encoding.h"
#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/SystemPath.h"
#include "framework/system/posix/Descriptor.h"
#include "framework/system/posix/FileLocks.h"
#include "framework/system/posix/PosixReplace.h"
#include "framework/system/posix/SystemCalls.h"
#include "framework/system/posix/SystemReason.h"

namespace fw {

namespace {

// Opens the regular file at path and, for an exclusive lock, takes it,
// unless this process holds it already. A reader takes no lock: a replace
// renames a whole file over the name, so the reader has the old file or the
// new one, and never waits for a writer. A previous holder may have renamed
// a new file over path while we waited: then the file path names now is
// opened and locked in turn. Non-blocking, so that a FIFO does not hang the
// open; status gets the file's state once locked.
int OpenLocked(const std::string& path, const String& name, FileLock lock, struct stat& status) {
    const int64_t deadline = LockDeadlineFromNow();
    for (;;) {
        Descriptor file(sys::Open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!file.Valid() || sys::Fstat(file.Get(), status) != 0) throw OpenFailure(name, Reason(errno));
        if (!S_ISREG(status.st_mode)) throw OpenFailure(name, NotRegularReason(status));
        if (lock == FileLock::Shared || HeldHere(status)) return file.Release();
        if (const int error = LockBefore(file.Get(), deadline))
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

}  // namespace

int64_t MonotonicMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

void SleepMilliseconds(int64_t milliseconds) {
    const timespec interval{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000 * 1'000'000)};
    ::nanosleep(&interval, nullptr);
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
        const ssize_t got = sys::Read(fd_, buffer + done, std::min(count - done, sys::TransferChunk));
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
    ReplaceAt(path.Path, Utf8ToCp932(path.Path), data, size,
              {access, std::nullopt, CopiedPermissions::ForEveryFile, true});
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
