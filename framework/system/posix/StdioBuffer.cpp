/*
 * Hands characters straight to the C stream, overflow going through xsputn, so a short write is
 * noticed in one place.
 */
#include "framework/system/posix/StdioBuffer.h"

#include <cerrno>

namespace fw::posix {

void StdioBuffer::Fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

StdioBuffer::int_type StdioBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize StdioBuffer::xsputn(const char* text, std::streamsize count) {
    // Cleared first so that Fail cannot record a stale error; if fwrite sets none, Fail falls back
    // to EIO.
    errno = 0;
    const auto written = static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<size_t>(count), file_));
    if (written != count) Fail();
    return written;
}

int StdioBuffer::sync() {
    errno = 0;
    if (std::fflush(file_) == 0) return 0;
    Fail();
    return -1;
}

}  // namespace fw::posix
