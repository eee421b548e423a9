#pragma once
// The replace of a whole file, all or nothing: the order of its steps is
// Replace's alone, and each platform supplies the steps (ReplaceSteps) in
// its own calls. WriteFileSafely and CreateFileSafely (FileSystem.h) are
// this replace.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "framework/base/Text.h"
#include "framework/system/FileSystem.h"

namespace fw {

// A moment on the system's monotonic clock, in milliseconds; the platform's.
int64_t MonotonicMilliseconds();
// Sleeps for milliseconds; the platform's.
void SleepMilliseconds(int64_t milliseconds);

// When a wait for a lock that begins now runs out (MonotonicMilliseconds).
inline int64_t LockDeadlineFromNow() { return MonotonicMilliseconds() + LockWaitMilliseconds; }

// The pause between two tries at a file another program holds: pause
// milliseconds, never past deadline, doubling pause for the next, up to
// 50 ms. False, without pausing, once deadline has come.
bool PauseBeforeRetry(int64_t& pause, int64_t deadline);

// The steps of one replace of one name, in the platform's own calls. Each
// returns false when it failed, leaving the system's reason in
// FailureReason().
// The object holds what the steps share (the final path, the lock, the
// temporary file); its end gives up the lock and removes a temporary file
// that was not moved into place.
class ReplaceSteps {
public:
    // Busy: another program has the target open for a moment (Windows
    // renames over no open file); the rename may be tried again.
    enum class Moved { Done, NameTaken, Busy, Failed };

    virtual ~ReplaceSteps() = default;

    // Finds the file the name holds: with followLinks, the file its links
    // finally name; without, whatever is at the name itself, a link too.
    // exists tells whether anything is there. A name that cannot name a
    // file (empty, or ending in a separator) fails.
    virtual bool Resolve(bool followLinks, bool& exists) = 0;
    // Checks that the existing file may be replaced (a regular file, not
    // read-only, writable by us) and locks it against every other program,
    // waiting for another's lock until deadline.
    virtual bool Lock(int64_t deadline) = 0;
    // Whether the name still holds the file locked: another program may
    // have renamed a new file over it while the lock was awaited. When it
    // does not, the lock is given up.
    virtual bool NameHoldsLockedFile(bool& holds) = 0;
    // Removes what a replace of this file that was killed left behind.
    virtual void RemoveStaleTemporaries() = 0;
    // Creates the temporary file exclusively beside the final file.
    virtual bool CreateTemporary() = 0;
    virtual bool Write(const char* data, size_t size) = 0;
    // Gives the temporary file its final permissions and, where the file
    // replaces one, the replaced file's owner and group where we may.
    virtual bool TakeAttributes() = 0;
    // Flushes the temporary file to the disk and closes it.
    virtual bool Flush() = 0;
    // Gives up the lock where the system renames over no open file.
    virtual bool ReleaseLockForMove() = 0;
    // Renames the temporary file to the final name: over what is there when
    // replacing, else only while nothing is (NameTaken otherwise).
    virtual Moved Move(bool replacing) = 0;
    // Flushes the folder, so that the rename survives a crash.
    virtual bool FlushFolder() = 0;

    const std::string& FailureReason() const { return reason_; }

protected:
    bool Fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

private:
    std::string reason_;
};

// Replaces the file name by size bytes of data through steps, or, with
// newFileOnly, writes a new file over nothing. Throws as WriteFileSafely
// and CreateFileSafely say.
void Replace(ReplaceSteps& steps, const String& name, const char* data, size_t size, bool newFileOnly);

}  // namespace fw
