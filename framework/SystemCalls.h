#pragma once
// The system calls of the file layer, each counted by a seam that tests use
// to make the n-th call fail. Until a test engages the seam, the calls go
// straight through and nothing is counted.
//
// Paths here are already the system's own (UTF-8). A faked failure leaves
// errno set and does nothing, except for Close, which releases the
// descriptor as Linux does when close reports an error. Removing a temporary
// file after a failure is not among these calls: it only runs once the
// operation has failed, and tests check that it leaves nothing behind.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace fw {

namespace sys {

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
int Unlink(const std::string& path);

}  // namespace sys

// The test seam.
class FaultSeam {
public:
    enum class Repeat { Once, FromThenOn };

    // Engages the seam: counting starts afresh at the next call, no fault armed.
    static void Reset();
    // Makes the n-th call from now (1 = the next) fail with error; with
    // FromThenOn every later call fails too, until the next Reset.
    static void FailCall(int n, int error, Repeat repeat);
    // Makes the n-th call from now, if it is a write, write only half its
    // bytes (at least one byte less than asked) and report that count.
    static void ShortenWrite(int n);
    // Back to the untouched state of a program that never engaged the seam.
    static void Disengage();

    // The calls made since the last Reset, by name ("open", "write", ...).
    static const std::vector<std::string>& Calls();
    // Whether an armed fault or shortening has been applied.
    static bool Fired();
};

}  // namespace fw
