/*
 * Records named calls and makes chosen ones fail, be cut short or run an action first. The layer
 * reports each call to InterceptCall, which returns 0 or the error to fail with; nothing is
 * recorded until the seam is engaged.
 */
#include "framework/system/FaultSeam.h"

#include <utility>

namespace fw {

namespace {

struct SeamState {
    bool engaged = false;
    std::vector<std::string> calls;
    int failAt = 0;  // call number of the first fault; 0 = none
    int error = 0;
    FaultSeam::Repeat repeat = FaultSeam::Repeat::Once;
    int shortenAt = 0;
    bool fired = false;
    std::string hookedCall;
    std::function<void()> hook;
};

SeamState& Seam() {
    static SeamState state;
    return state;
}

}  // namespace

int InterceptCall(const char* name) {
    SeamState& seam = Seam();
    if (!seam.engaged) return 0;
    seam.calls.emplace_back(name);
    // Numbered before the hook runs, so calls made by the hook do not shift this one.
    const int number = static_cast<int>(seam.calls.size());
    if (seam.hook && seam.hookedCall == name) {
        const std::function<void()> hook = std::exchange(seam.hook, nullptr);  // the action may call the layer
        hook();
    }
    const bool hit = seam.failAt > 0 &&
                     (number == seam.failAt ||
                      (number > seam.failAt && seam.repeat == FaultSeam::Repeat::FromThenOn));
    if (!hit) return 0;
    seam.fired = true;
    return seam.error;
}

bool ShortenThisWrite() {
    SeamState& seam = Seam();
    // Compares with the latest recorded call, so the write must have gone through InterceptCall
    // first.
    if (!seam.engaged || static_cast<int>(seam.calls.size()) != seam.shortenAt) return false;
    seam.fired = true;
    return true;
}

void FaultSeam::Reset() {
    Seam() = SeamState{};
    Seam().engaged = true;
}

void FaultSeam::FailCall(int n, int error, Repeat repeat) {
    SeamState& seam = Seam();
    seam.engaged = true;
    // Counts from now: after 3 recorded calls, n = 2 sets failAt to 5.
    seam.failAt = static_cast<int>(seam.calls.size()) + n;
    seam.error = error;
    seam.repeat = repeat;
}

void FaultSeam::ShortenWrite(int n) {
    SeamState& seam = Seam();
    seam.engaged = true;
    seam.shortenAt = static_cast<int>(seam.calls.size()) + n;
}

void FaultSeam::AtCall(const std::string& name, std::function<void()> action) {
    SeamState& seam = Seam();
    seam.engaged = true;
    seam.hookedCall = name;
    seam.hook = std::move(action);
}

// Clears everything like Reset, but leaves recording off.
void FaultSeam::Disengage() { Seam() = SeamState{}; }

const std::vector<std::string>& FaultSeam::Calls() { return Seam().calls; }

bool FaultSeam::Fired() { return Seam().fired; }

}  // namespace fw
