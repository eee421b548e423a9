#pragma once
// The seam that tests use to make the n-th call of the file layer fail.
// Every system call the file layer makes is counted through it by name
// ("open", "write", ...); until a test engages the seam the calls go
// straight through and nothing is counted.
#include <functional>
#include <string>
#include <vector>

namespace fw {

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
    // Runs action once, just before the next call named name is made: what
    // another program does at that moment.
    static void AtCall(const std::string& name, std::function<void()> action);
    // Back to the untouched state of a program that never engaged the seam.
    static void Disengage();

    // The calls made since the last Reset, by name ("open", "write", ...).
    static const std::vector<std::string>& Calls();
    // Whether an armed fault or shortening has been applied.
    static bool Fired();
};


// For the system calls themselves: counts the call named name and returns
// the error it must fail with, or 0 to go ahead.
int InterceptCall(const char* name);
// For the write call: whether this write must write only half its bytes.
bool ShortenThisWrite();

}  // namespace fw
