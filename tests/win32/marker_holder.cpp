// Holds the program's instance marker for the tests of a second process:
// prints "held" (or "refused" when another process has it) and keeps it
// until its standard input ends.
#include <cstdio>
#include <optional>

#include "framework/system/InstanceLock.h"

int main() {
    std::optional<fw::InstanceLock> marker = fw::InstanceLock::Acquire("AppMutex");
    std::puts(marker && marker->IsHeld() ? "held" : "refused");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
