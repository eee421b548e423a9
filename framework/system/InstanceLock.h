#pragma once
// A marker that only one process of the user's session can hold at a time.
// On Windows it is the named mutex itself, created and found existing in
// one step. On Linux it stands in for one: an exclusive flock on a file named after it
// in the user's private runtime directory, $XDG_RUNTIME_DIR, or, when that
// is unset or unusable (a file, a folder gone), $TMPDIR/vokta-<uid> (TMPDIR defaulting to /tmp), created with mode 0700,
// or, when someone else made that one or it is unsafe, the private
// $XDG_STATE_HOME/vokta (by default ~/.local/state/vokta).
// Taking it is one step; the kernel drops it when the process ends, and the
// file is left in place so that a new starter never races with a deletion.
#include <optional>

#include "framework/base/Text.h"

namespace fw {

class InstanceLock {
public:
    // The marker called name, held until the returned object is destroyed;
    // nothing when another holder has it. When no directory can be used
    // safely (neither fallback is a directory of the user's own with mode
    // 0700, or each is a symlink), nobody can be checked for: the result then
    // guards nothing (IsHeld() is false) and the caller runs unguarded.
    static std::optional<InstanceLock> Acquire(const String& name);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    bool IsHeld() const { return fd_ >= 0; }

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    void Release();

    int fd_;
};

}  // namespace fw
