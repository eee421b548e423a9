/*
 * Gives the program its console streams: input is std::cin, while output and error go through a
 * StdioBuffer over stdout or stderr, built on first use.
 */
#include "framework/system/Console.h"

#include <cstdio>
#include <cstring>
#include <iostream>

#include "framework/system/posix/StdioBuffer.h"

namespace fw {

namespace {

// A C stream's text stream, unbuffered on our side: stdio buffers it.
struct StandardStream {
    explicit StandardStream(std::FILE* file) : buffer(file), stream(&buffer) {}
    ~StandardStream() { stream.flush(); }

    // Stays ahead of stream, which points to it: members are destroyed in reverse order.
    posix::StdioBuffer buffer;
    std::ostream stream;
};

}  // namespace

std::istream& StandardInput() { return std::cin; }

std::ostream& StandardOutput() {
    static StandardStream output(stdout);
    return output.stream;
}

std::ostream& StandardError() {
    static StandardStream error(stderr);
    return error.stream;
}

std::string WriteFailureReason(const std::ostream& stream) {
    const auto* buffer = dynamic_cast<const posix::StdioBuffer*>(stream.rdbuf());
    // Empty also for a stream over another kind of buffer, where the cast gives null.
    return buffer && buffer->Error() != 0 ? std::strerror(buffer->Error()) : "";
}

}  // namespace fw
