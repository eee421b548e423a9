#pragma once
// A stream buffer that writes UTF-8 text to a Windows handle: to a console
// as UTF-16 through WriteConsoleW, to anything else as the bytes themselves.
#include <windows.h>

#include <ostream>
#include <streambuf>
#include <string>

namespace fw::win32 {

class ConsoleStreamBuffer : public std::streambuf {
public:
    explicit ConsoleStreamBuffer(HANDLE handle);
    ~ConsoleStreamBuffer() override;
    ConsoleStreamBuffer(const ConsoleStreamBuffer&) = delete;
    ConsoleStreamBuffer& operator=(const ConsoleStreamBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    // Writes what is pending; a UTF-8 sequence cut off at the end of a
    // console write waits for its remaining bytes.
    bool Flush();
    bool WriteToConsole();
    bool WriteBytes();

    HANDLE handle_;
    bool console_;
    std::string pending_;
};

}  // namespace fw::win32
