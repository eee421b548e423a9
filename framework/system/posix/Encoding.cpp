/*
 * Converts text between CP932 and UTF-8 with iconv. Pure ASCII is returned as it is; other text
 * goes through a Converter kept for each direction, which puts a replacement wherever iconv stops
 * at bytes it cannot convert, skips them and carries on.
 */
#include "framework/system/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "framework/system/EncodingSteps.h"

namespace fw {

namespace {

using encoding::Cp932Length;
using encoding::IsAscii;
using encoding::Utf8Length;

// One direction of glibc's iconv, putting a replacement in place of
// whatever does not convert.
class Converter {
public:
    using SkipLength = std::size_t (*)(const std::string&, std::size_t);

    Converter(const char* to, const char* from, SkipLength skip)
        : handle_(iconv_open(to, from)), skip_(skip) {
        // A throw here skips the destructor, so iconv_close never gets the failed handle.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(const std::string& text, const char* replacement, int* replaced) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string result;
        result.reserve(text.size() * 3 / 2);
        char buffer[512];
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            // Saved at once, since the append below may change errno.
            int error = errno;
            result.append(buffer, static_cast<std::size_t>(out - buffer));
            // E2BIG only means that the 512-byte buffer filled up: in and inLeft have advanced, so
            // the next pass goes on from there.
            if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            std::size_t skip = skip_(text, text.size() - inLeft);
            result += replacement;
            // Adds to the caller's count and never clears it; pure ASCII text leaves it untouched.
            if (replaced) ++*replaced;
            in += skip;
            // skip must lie between 1 and inLeft: 0 would retry the same bytes for ever, and more
            // would wrap the unsigned inLeft.
            inLeft -= skip;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return result;
    }

private:
    iconv_t handle_;
    SkipLength skip_;
};

}  // namespace

std::string Cp932ToUtf8(const String& text, const char* replacement) {
    if (IsAscii(text)) return text;
    static Converter converter("UTF-8", "CP932", Cp932Length);
    return converter.Convert(text, replacement, nullptr);
}

String Utf8ToCp932(const std::string& text, int* replaced, const char* replacement) {
    if (IsAscii(text)) return text;
    static Converter converter("CP932", "UTF-8", Utf8Length);
    return converter.Convert(text, replacement, replaced);
}

}  // namespace fw
