#include "framework/system/Replace.h"

#include "framework/system/FileFailures.h"

namespace fw {

namespace {

// Locks the file the name holds, when there is one; true when there is.
// The lock is awaited once, up to LockWaitMilliseconds, however often the
// previous holder replaces the file meanwhile.
bool LockTarget(ReplaceSteps& steps, const String& name, bool newFileOnly) {
    const int64_t deadline = LockDeadlineFromNow();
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

}  // namespace

// Until the temporary file exists nothing is written: a failure is the
// create message. From then on it is a write error, and the old file is
// whole. Once the temporary file is in place only the folder's flush can
// fail, and the new contents stay.
void Replace(ReplaceSteps& steps, const String& name, const char* data, size_t size, bool newFileOnly) {
    if (LockTarget(steps, name, newFileOnly)) steps.RemoveStaleTemporaries();
    if (!steps.CreateTemporary()) throw CreateFailure(name, steps.FailureReason());
    if (!steps.Write(data, size) || !steps.TakeAttributes() || !steps.Flush() || !steps.ReleaseLockForMove())
        throw WriteFailure(steps.FailureReason());
    switch (steps.Move(!newFileOnly)) {
    case ReplaceSteps::Moved::Done:
        break;
    case ReplaceSteps::Moved::NameTaken:
        // Another program made the file while ours was written: its file stays.
        throw CreateFailure(name, FileExistsReason);
    case ReplaceSteps::Moved::Failed:
        throw WriteFailure(steps.FailureReason());
    }
    if (!steps.FlushFolder()) throw NotDurable(name, steps.FailureReason());
}

}  // namespace fw
