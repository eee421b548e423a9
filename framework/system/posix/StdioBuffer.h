#pragma once
// An unbuffered stream buffer over a C stream (stdout, stderr) that keeps
// the system's error number of the first write that failed, so that the
// failure is reported with its cause.
#include <cstdio>
#include <streambuf>

namespace fw::posix {

class StdioBuffer : public std::streambuf {
public:
    explicit StdioBuffer(std::FILE* file) : file_(file) {}

    // The errno of the first failed write or flush, 0 while none failed.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void Fail();

    std::FILE* file_;
    int error_ = 0;
};

}  // namespace fw::posix
