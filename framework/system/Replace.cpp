#include "framework/system/Replace.h"

#include <algorithm>

#include "framework/system/FileFailures.h"

namespace fw {

namespace {

// Locks the file the name holds, when there is one; true when there is.
// The lock is awaited once, until deadline, however often the previous
// holder replaces the file meanwhile.
bool LockTarget(ReplaceSteps& steps, const String& name, bool newFileOnly, int64_t deadline) {
    for (;;) {
        bool exists = false;
        if (!steps.Resolve(!newFileOnly, exists)) throw CreateFailure(name, steps.FailureReason());
        if (!exists) return false;
        if (newFileOnly) throw CreateFailure(name, FileExistsReason);
        bool holds = false;
        if (!steps.Lock(deadline) || !steps.NameHoldsLockedFile(holds))
            throw CreateFailure(name, steps.FailureReason());
        if (holds) return true;
        if (MonotonicMilliseconds() >= deadline) throw CreateFailure(name, FileInUseReason);
    }
}

// Moves the temporary file into place, trying again while another program
// has the target open for a moment, until deadline; after that the file is
// in use.
void MoveIntoPlace(ReplaceSteps& steps, const String& name, bool replacing, int64_t deadline) {
    int64_t pause = 1;
    for (;;) {
        switch (steps.Move(replacing)) {
        case ReplaceSteps::Moved::Done:
            return;
        case ReplaceSteps::Moved::NameTaken:
            // Another program made the file while ours was written: its file stays.
            throw CreateFailure(name, FileExistsReason);
        case ReplaceSteps::Moved::Failed:
            throw WriteFailure(steps.FailureReason());
        case ReplaceSteps::Moved::Busy:
            break;
        }
        if (!PauseBeforeRetry(pause, deadline)) throw WriteFailure(FileInUseReason);
    }
}

}  // namespace

bool PauseBeforeRetry(int64_t& pause, int64_t deadline) {
    constexpr int64_t kLongestPause = 50;
    const int64_t left = deadline - MonotonicMilliseconds();
    if (left <= 0) return false;
    SleepMilliseconds(std::min(pause, left));
    pause = std::min(pause * 2, kLongestPause);
    return true;
}

// Until the temporary file exists nothing is written: a failure is the
// create message. From then on it is a write error, and the old file is
// whole. The lock's wait and the rename's share one deadline. Once the
// temporary file is in place only the folder's flush can fail, and the new
// contents stay.
void Replace(ReplaceSteps& steps, const String& name, const char* data, size_t size, bool newFileOnly) {
    const int64_t deadline = LockDeadlineFromNow();
    if (LockTarget(steps, name, newFileOnly, deadline)) steps.RemoveStaleTemporaries();
    if (!steps.CreateTemporary()) throw CreateFailure(name, steps.FailureReason());
    if (!steps.Write(data, size) || !steps.TakeAttributes() || !steps.Flush() || !steps.ReleaseLockForMove())
        throw WriteFailure(steps.FailureReason());
    MoveIntoPlace(steps, name, !newFileOnly, deadline);
    if (!steps.FlushFolder()) throw NotDurable(name, steps.FailureReason());
}

}  // namespace fw
