/*
 * Hands out the standard streams: input is std::cin, output and error are function-local statics
 * over the process's handles, built on first use and flushed at exit.
 */
#include "framework/system/Console.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "framework/system/win32/ConsoleStream.h"
#include "framework/system/WideText.h"

namespace fw {

std::istream& StandardInput() {
    // In text mode the C runtime would turn CR LF into LF and end input at Ctrl-Z.
    _setmode(_fileno(stdin), _O_BINARY);
    return std::cin;
}

namespace {

// A standard handle's stream, flushed when the program ends.
struct StandardStream {
    explicit StandardStream(DWORD which) : buffer(GetStdHandle(which)), stream(&buffer) {
        if (which == STD_ERROR_HANDLE) stream.setf(std::ios::unitbuf);  // as std::cerr
    }
    ~StandardStream() { stream.flush(); }

    // Stays ahead of stream, which is built on its address.
    win32::ConsoleStreamBuffer buffer;
    std::ostream stream;
};

}  // namespace

std::ostream& StandardOutput() {
    static StandardStream output(STD_OUTPUT_HANDLE);
    return output.stream;
}

std::ostream& StandardError() {
    static StandardStream error(STD_ERROR_HANDLE);
    return error.stream;
}

std::string WriteFailureReason(const std::ostream&) { return ""; }

}  // namespace fw
