#pragma once
// Files on disk, named by CP932 paths. Opening a file shares it with nobody
// while it is open: on Linux through an advisory flock, on Windows through
// share mode 0 (a path CP932 cannot decode is refused there). Whole-file
// writes replace the file atomically, so a failed write leaves the old file
// whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/Text.h"

namespace fw {

enum class FileLock { Exclusive, Shared };

// A path in the system's own form (UTF-8 on both systems), for files named
// by the environment rather than by the program's CP932 texts (the settings
// file). Messages show it converted to CP932.
struct NativePath {
    std::string Path;
};

// Who may read a file that a replace creates where there was none.
enum class NewFileAccess { Everyone, OwnerOnly };

// A file opened for reading, locked while open (non-blocking: a file another
// open holds locked fails as a missing file does).
class InputFile {
public:
    // Throws FileOpenError "ﾌｧｲﾙ %s は開けません" when the file is missing,
    // not a regular file, locked by another open, or cannot be examined.
    InputFile(const String& name, FileLock lock);
    InputFile(const NativePath& path, FileLock lock);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file's length when it was opened.
    int64_t Size() const { return size_; }
    // Reads exactly count bytes; fewer (a failed read, or end of file) throws
    // ReadError "ｽﾄﾘｰﾑからの読み込みｴﾗｰ".
    void ReadExactly(char* buffer, size_t count);

private:
    InputFile(const std::string& path, const String& name, FileLock lock);

    int fd_;  // on Windows the handle, which Windows keeps in 32 bits
    int64_t size_;
};

// Replaces the file name by size bytes of data, all or nothing:
// - FileCreateError "ﾌｧｲﾙ %s を作成できません" before anything is written:
//   an empty name; a target that is not a regular file, is read-only (not
//   writable by us, or without any write permission bit, even for root), is
//   held locked by another open, or whose symlinks cannot be resolved; the
//   temporary file cannot be created.
// - WriteError "ｽﾄﾘｰﾑへの書き込みｴﾗｰ" afterwards: a failed or short write,
//   failure to set the permission bits, flush or close the temporary file,
//   to rename it over the target, or to flush the directory after the
//   rename (the new contents are then in place, but may not survive a
//   crash).
// A symlinked target keeps its link; the file it finally points to is
// replaced, keeping its permission bits and, where possible, its owner. On
// any failure before the rename the temporary file is removed.
// On Windows read-only is the read-only attribute, a replacement keeps the
// hidden, system and archive attributes, the rename is MoveFileExW with
// write-through (no directory flush), and the target's handle is closed
// just before it: Windows renames over no open file.
void WriteFileSafely(const String& name, const char* data, size_t size);
// The same replace for a native path; a file created where there was none
// gets access's permissions, and its missing directories are created
// private to the user.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess access);

// True when a file (anything but a directory) is at name, symlinks followed.
bool FileExists(const String& name);

// Deletes the file; true when it was deleted.
bool RemoveFile(const String& name);

}  // namespace fw
