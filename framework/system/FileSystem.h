#pragma once
// Files on disk, named by CP932 paths. A replace holds a file alone, and a
// read-modify-write holds it from the read to the replace (WriteLock), so
// two writers never lose each other's change. A reader never waits for a
// writer: a replace renames a whole file over the name, so a reader has the
// old file or the new one. A lock another program holds is waited for up
// to LockWaitMilliseconds; after that the file is in use. Whole-file writes
// replace the file atomically, so a failed write leaves the old file whole;
// the order of a replace's steps is one for both systems (Replace.h).
//
// Failures carry the system's reason in English (Exception::Reason) where
// the system gave one, FileInUseReason for a lock held elsewhere.
//
// On Linux the lock is an advisory flock, which readers do not take. On
// Windows it is the share mode of the open: readers share reading, writing
// and deleting, a WriteLock shares reading, a replace shares nothing; a
// denial that passes (another program renaming over, deleting, scanning or
// indexing the file) is waited for as a lock is, while a lasting one (the
// read-only attribute, no rights) fails at once. A path CP932 cannot decode
// is refused before any call, read-only is the read-only attribute, the
// permissions handed to a copy are the file's attributes, and the rename
// is MoveFileExW writing through (no folder to flush, so no
// NotDurableError); the old file's handle is closed just before it, as
// Windows renames over no open file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Text.h"

namespace fw {

// How a reader holds a file: Shared lets writers in (above), Exclusive keeps
// every other program out while the file is open.
enum class FileLock { Exclusive, Shared };

// How long, in milliseconds, an open or a replace waits for a lock another
// program holds.
inline constexpr int LockWaitMilliseconds = 3000;

// The reason of a failure because another program holds the file's lock.
inline constexpr const char* FileInUseReason = "in use by another program";

// A path in the system's own form, for files named by the environment
// rather than by the program's CP932 texts (the settings file). Messages
// show it converted to CP932.
struct NativePath {
    std::string Path;
};

// Who may read a file that a replace creates where there was none.
enum class NewFileAccess { Everyone, OwnerOnly };

// What tells one state of a file from another without reading it: its
// length and its last modification time, in the platform's own units.
struct FileStamp {
    int64_t Size = 0;
    int64_t Modified = 0;
    bool operator==(const FileStamp&) const = default;
};

// A file's permissions in the platform's own form (POSIX mode bits), handed
// from a file to its copy.
struct FilePermissions {
    uint32_t Bits = 0;
};

// A file opened for reading, held as lock says while open. A lock this
// process holds on the file through a WriteLock lets it in at once.
class InputFile {
public:
    // Throws FileOpenError "ﾌｧｲﾙ %s は開けません" when the file is missing,
    // not a regular file (a FIFO never blocks the open), still locked by
    // another program after LockWaitMilliseconds, or cannot be examined.
    InputFile(const String& name, FileLock lock);
    InputFile(const NativePath& path, FileLock lock);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file's length when it was opened.
    int64_t Size() const { return stamp_.Size; }
    // Its length and modification time when it was opened.
    const FileStamp& Stamp() const { return stamp_; }
    const FilePermissions& Permissions() const { return permissions_; }
    // Reads exactly count bytes; fewer (a failed read, or end of file) throws
    // ReadError "ｽﾄﾘｰﾑからの読み込みｴﾗｰ".
    void ReadExactly(char* buffer, size_t count);

private:
    InputFile(const std::string& path, const String& name, FileLock lock);

    int fd_;  // a descriptor; on Windows the file's HANDLE, kept as a number
    FileStamp stamp_;
    FilePermissions permissions_;
};

// Holds the file name names, exclusively, from the read of a
// read-modify-write to the replace that ends it. Other programs' opens and
// replaces of the file wait for it; this process's own pass it. When the
// name comes to hold another file while the lock is awaited (a replace by
// the previous holder), the lock is taken on the file it holds now.
class WriteLock {
public:
    // Throws FileOpenError "ﾌｧｲﾙ %s は開けません" as InputFile does.
    explicit WriteLock(const String& name);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    struct Held;  // the platform's own
    std::unique_ptr<Held> held_;
};

// Replaces the file name by size bytes of data, all or nothing:
// - FileCreateError "ﾌｧｲﾙ %s を作成できません" before anything is written:
//   an empty name; a target that is not a regular file, is read-only (not
//   writable by us, or without any write permission bit, even for root), is
//   still locked by another program after LockWaitMilliseconds, or whose symlinks
//   cannot be resolved; the temporary file cannot be created.
// - WriteError "ｽﾄﾘｰﾑへの書き込みｴﾗｰ" afterwards: a failed or short write,
//   failure to set the permission bits, flush or close the temporary file,
//   or to rename it over the target. The old file is then whole.
// - NotDurableError "ﾌｧｲﾙ %s は書き込みましたが、まだﾃﾞｨｽｸに確実に保存
//   されていません" when the folder cannot be flushed after the rename: the
//   new contents are in place, but may not survive a crash.
// A symlinked target keeps its link; the file it finally points to is
// replaced, keeping its permission bits and, where possible, its owner. On
// any failure before the rename the temporary file is removed; temporary
// files of this target left by a replace that was killed are removed too.
void WriteFileSafely(const String& name, const char* data, size_t size);
// Whether a file written as the copy of another takes that file's
// permissions where it replaces a file too (a backup copy), or only where
// it is new, a replaced file keeping its own (a restore, an export).
enum class CopiedPermissions { ForEveryFile, ForNewFile };

// The same, the file written getting permissions (those of the file it is
// a copy of) as use says; it stays writable by its owner, so that the next
// copy can replace it.
void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions,
                     CopiedPermissions use = CopiedPermissions::ForEveryFile);
// The same replace for a native path; a file created where there was none
// gets access's permissions, and its missing directories are created
// private to the user.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess access);

// Writes a new file name of size bytes of data, all or nothing, as the
// replace does, but never over anything: FileCreateError, with the reason
// "the file already exists", when something (a symlink too) is at name
// before the write, or is put there by another program while it is made.
// The file gets permissions (those of the file it is made from), kept
// writable by its owner.
void CreateFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions);

// True when a file (anything but a directory) is at name, symlinks followed.
bool FileExists(const String& name);

// True when the system says that nothing is at name; false when something
// is, or when it cannot tell (a failed look-up is no proof of absence).
bool NothingAt(const String& name);

// Deletes the file; true when it was deleted.
bool RemoveFile(const String& name);

}  // namespace fw
