// Holds the program's instance marker for the tests of a second process:
// prints "held" (or "refused" when another process has it) and keeps it
// until its standard input ends. With --write-lock FILE it holds FILE's
// write lock instead, as a writer of ours between its read and its rename.
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "framework/base/Exception.h"
#include "framework/system/FileSystem.h"
#include "framework/system/InstanceLock.h"

namespace {

bool HoldMarker(std::optional<fw::InstanceLock>& marker) {
    marker = fw::InstanceLock::Acquire("AppMutex");
    return marker && marker->IsHeld();
}

bool HoldWriteLock(const char* file, std::unique_ptr<fw::WriteLock>& lock) {
    try {
        lock = std::make_unique<fw::WriteLock>(file);
        return true;
    } catch (const fw::Exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fw::InstanceLock> marker;
    std::unique_ptr<fw::WriteLock> lock;
    const bool writeLock = argc == 3 && std::strcmp(argv[1], "--write-lock") == 0;
    const bool held = writeLock ? HoldWriteLock(argv[2], lock) : HoldMarker(marker);
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
