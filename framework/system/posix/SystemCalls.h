#pragma once
// The POSIX system calls of the file layer, each counted by the fault seam
// (FaultSeam.h).
//
// Paths here are already the system's own (UTF-8). A faked failure leaves
// errno set and does nothing, except for Close, which releases the
// descriptor as Linux does when close reports an error. Removing a temporary
// file after a failure is not among these calls: it only runs once the
// operation has failed, and tests check that it leaves nothing behind.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "framework/system/FaultSeam.h"

namespace fw {

namespace sys {

// The most bytes one read or write call of the file layer moves.
inline constexpr size_t TransferChunk = 1 << 20;

int Open(const std::string& path, int flags, mode_t mode = 0);
int Flock(int fd, int operation);
int Fstat(int fd, struct stat& status);
int Stat(const std::string& path, struct stat& status);
int Lstat(const std::string& path, struct stat& status);
// The target of the symbolic link at path, or -1 with errno set.
int Readlink(const std::string& path, std::string& target);
// Creates and opens a file from pattern (ending in "XXXXXX"), exclusively,
// read-write, close-on-exec, with mode as open() takes it (the umask
// applied); pattern receives the name made. Counted as "mkostemp".
int MakeTemporary(std::string& pattern, mode_t mode);
ssize_t Read(int fd, void* buffer, size_t count);
ssize_t Write(int fd, const void* buffer, size_t count);
int Fchmod(int fd, mode_t mode);
int Fchown(int fd, uid_t owner, gid_t group);
int Fsync(int fd);
int Close(int fd);
int Rename(const std::string& from, const std::string& to);
// Renames from to to only while nothing is at to (EEXIST otherwise), with
// RENAME_NOREPLACE, or as a hard link and an unlink where the file system
// knows no such rename. Counted as "rename".
int RenameToNewName(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
int Mkdir(const std::string& path, mode_t mode);

}  // namespace sys

}  // namespace fw
