#include "framework/system/posix/PosixReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <string_view>
#include <utility>

#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/TemporaryName.h"
#include "framework/system/posix/Descriptor.h"
#include "framework/system/posix/FileLocks.h"
#include "framework/system/posix/SystemCalls.h"
#include "framework/system/posix/SystemReason.h"

namespace fw {

namespace {

constexpr int kMaximumLinks = 40;
constexpr size_t kLongestName = NAME_MAX;  // bytes of one component

// The program never changes its credentials.
uid_t User() {
    static const uid_t user = ::geteuid();
    return user;
}

gid_t Group() {
    static const gid_t group = ::getegid();
    return group;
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
    return entry.size() == prefix.size() + TemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + prefix.size(), entry.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Writes every byte, retrying interrupted writes. A short write fails, with
// reason telling why.
bool WriteAll(int fd, const char* data, size_t size, std::string& reason) {
    size_t done = 0;
    while (done < size) {
        const size_t chunk = std::min(size - done, sys::TransferChunk);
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
        if (const int error = LockBefore(lock_.Get(), deadline)) return Fail(LockReason(error));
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
        const std::string prefix = TemporaryStem(target_.substr(directory.size()), kLongestName);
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
        const std::string directory = DirectoryPrefix(target_);
        std::string pattern = directory + TemporaryStem(target_.substr(directory.size()), kLongestName) +
                              std::string(TemporaryLetters, 'X');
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

void ReplaceAt(const std::string& path, const String& name, const char* data, size_t size, const ReplaceModes& modes,
               bool newFileOnly) {
    if (modes.createFolders && !MakeDirectories(DirectoryPrefix(path))) throw CreateFailure(name, Reason(errno));
    PosixReplace steps(path, modes);
    Replace(steps, name, data, size, newFileOnly);
}

}  // namespace fw
