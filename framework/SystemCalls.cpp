/*
 * Wraps the system's file calls so that a chosen one can be made to fail, or a write be cut short,
 * without a real fault. Wrappers record their name in one process-wide SeamState, and FaultSeam
 * sets the fault by its place in that record. While the seam is disengaged nothing is recorded and
 * the calls go straight through. Injected failures look like real ones: -1 with errno set.
 */
#include "framework/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>

namespace fw {

namespace {

// failAt and shortenAt are absolute positions in calls, counted from 1, so 0 matches no call.
struct SeamState {
    bool engaged = false;
    std::vector<std::string> calls;
    int failAt = 0;  // call number of the first fault; 0 = none
    int error = 0;
    FaultSeam::Repeat repeat = FaultSeam::Repeat::Once;
    int shortenAt = 0;
    bool fired = false;
};

SeamState& Seam() {
    static SeamState state;
    return state;
}

// Counts the call; returns the errno it must fail with, or 0 to go ahead.
int Intercept(const char* name) {
    SeamState& seam = Seam();
    if (!seam.engaged) return 0;
    seam.calls.emplace_back(name);
    const int number = static_cast<int>(seam.calls.size());
    // With failAt 3, Once fails call 3 alone, while FromThenOn fails 3, 4 and those after, as a
    // lasting fault such as a full disk would.
    const bool hit = seam.failAt > 0 &&
                     (number == seam.failAt ||
                      (number > seam.failAt && seam.repeat == FaultSeam::Repeat::FromThenOn));
    if (!hit) return 0;
    seam.fired = true;
    return seam.error;
}

bool ShortenThisWrite() {
    SeamState& seam = Seam();
    // Runs inside the write, after Intercept has recorded it, so the size of calls is this write's
    // own number.
    if (!seam.engaged || static_cast<int>(seam.calls.size()) != seam.shortenAt) return false;
    seam.fired = true;
    return true;
}

// Letters that differ from call to call and from process to process; they
// need not be secret, as the exclusive create is what makes a name safe.
uint64_t NextNameBits() {
    // The clock is read once, on first use; later calls only step the state on.
    static uint64_t state = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000000000 + static_cast<uint64_t>(now.tv_nsec);
    }();
    // Adding an odd constant visits all 2^64 states before one repeats; the lines below only mix
    // the bits.
    uint64_t bits = state += 0x9E3779B97F4A7C15;  // splitmix64
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// mkostemp with a mode of our choosing: fills the trailing "XXXXXX" with
// letters and digits and creates the file exclusively, taking new letters
// while the name is in use.
int CreateUniquely(std::string& pattern, mode_t mode) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr size_t kPlaces = 6;
    constexpr int kAttempts = 1000;
    if (!pattern.ends_with("XXXXXX")) {
        errno = EINVAL;
        return -1;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        uint64_t bits = NextNameBits();
        // sizeof counts the closing NUL, hence 62 letters. Each place takes one base-62 digit off
        // bits, and six places use only a small part of the 64 bits.
        for (size_t i = pattern.size() - kPlaces; i < pattern.size(); ++i, bits /= sizeof kLetters - 1)
            pattern[i] = kLetters[bits % (sizeof kLetters - 1)];
        const int fd = ::open(pattern.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a name in use is worth new letters; another error, such as a missing directory,
        // would come back each time and is returned at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is still EEXIST
}

// Runs call unless the seam fails it, in which case errno is set and -1
// is returned.
template <typename Call>
auto Guarded(const char* name, Call call) -> decltype(call()) {
    // Asked before the call runs, so an injected failure leaves the file system untouched.
    if (int error = Intercept(name)) {
        errno = error;
        return -1;
    }
    return call();
}

}  // namespace

namespace sys {

int Open(const std::string& path, int flags, mode_t mode) {
    return Guarded("open", [&] { return ::open(path.c_str(), flags, mode); });
}

int Flock(int fd, int operation) {
    return Guarded("flock", [&] { return ::flock(fd, operation); });
}

int Fstat(int fd, struct stat& status) {
    return Guarded("fstat", [&] { return ::fstat(fd, &status); });
}

int Stat(const std::string& path, struct stat& status) {
    return Guarded("stat", [&] { return ::stat(path.c_str(), &status); });
}

int Lstat(const std::string& path, struct stat& status) {
    return Guarded("lstat", [&] { return ::lstat(path.c_str(), &status); });
}

int Readlink(const std::string& path, std::string& target) {
    return Guarded("readlink", [&] {
        char buffer[PATH_MAX];
        ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return -1;
        // readlink cuts a long target without saying so. A completely filled buffer may be such a
        // cut, so it counts as too long and target is left unchanged.
        if (length == static_cast<ssize_t>(sizeof buffer)) {
            errno = ENAMETOOLONG;
            return -1;
        }
        // The length is passed because readlink adds no terminating NUL.
        target.assign(buffer, static_cast<size_t>(length));
        return 0;
    });
}

int MakeTemporary(std::string& pattern, mode_t mode) {
    return Guarded("mkostemp", [&] { return CreateUniquely(pattern, mode); });
}

ssize_t Read(int fd, void* buffer, size_t count) {
    return Guarded("read", [&] { return ::read(fd, buffer, count); });
}

ssize_t Write(int fd, const void* buffer, size_t count) {
    return Guarded("write", [&] {
        // A write of 5 bytes becomes 2, and the caller must send the rest. One byte is not halved,
        // as that would give a write of 0.
        if (count > 1 && ShortenThisWrite()) count /= 2;
        return ::write(fd, buffer, count);
    });
}

int Fchmod(int fd, mode_t mode) {
    return Guarded("fchmod", [&] { return ::fchmod(fd, mode); });
}

int Fchown(int fd, uid_t owner, gid_t group) {
    return Guarded("fchown", [&] { return ::fchown(fd, owner, group); });
}

int Fsync(int fd) {
    return Guarded("fsync", [&] { return ::fsync(fd); });
}

int Close(int fd) {
    // Closes for real before the seam is asked, unlike the other wrappers; otherwise an injected
    // failure would leak the descriptor and any flock held through it.
    int result = ::close(fd);
    if (int error = Intercept("close")) {
        errno = error;
        return -1;
    }
    return result;
}

int Rename(const std::string& from, const std::string& to) {
    return Guarded("rename", [&] { return ::rename(from.c_str(), to.c_str()); });
}

int Unlink(const std::string& path) {
    return Guarded("unlink", [&] { return ::unlink(path.c_str()); });
}

}  // namespace sys

// Forgets recorded calls and planned faults, then starts recording with no fault set.
void FaultSeam::Reset() {
    Seam() = SeamState{};
    Seam().engaged = true;
}

void FaultSeam::FailCall(int n, int error, Repeat repeat) {
    SeamState& seam = Seam();
    seam.engaged = true;
    // n counts from the calls already made: after 4 calls, n = 1 makes the fifth fail.
    seam.failAt = static_cast<int>(seam.calls.size()) + n;
    seam.error = error;
    seam.repeat = repeat;
}

void FaultSeam::ShortenWrite(int n) {
    SeamState& seam = Seam();
    seam.engaged = true;
    // n counts calls of every kind, not writes alone; if that call is no write, nothing is
    // shortened.
    seam.shortenAt = static_cast<int>(seam.calls.size()) + n;
}

// Also clears the recorded calls and Fired, so read them beforehand.
void FaultSeam::Disengage() { Seam() = SeamState{}; }

// Refers to the live record: later calls add to it, and Reset or Disengage empties it.
const std::vector<std::string>& FaultSeam::Calls() { return Seam().calls; }

// False when the planned fault was not reached, for instance because fewer calls were made.
bool FaultSeam::Fired() { return Seam().fired; }

}  // namespace fw
