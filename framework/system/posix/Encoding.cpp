#include "framework/system/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace fw {

namespace {

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes of the CP932 character at text[at] that did not decode.
std::size_t Cp932Length(const std::string& text, std::size_t at) {
    bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                IsTrailByte(static_cast<unsigned char>(text[at + 1]));
    return pair ? 2 : 1;
}

// Bytes of the UTF-8 sequence at text[at] that did not convert.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t n = 1;
    while (n < length && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One direction of glibc's iconv, putting a replacement in place of
// whatever does not convert.
class Converter {
public:
    using SkipLength = std::size_t (*)(const std::string&, std::size_t);

    Converter(const char* to, const char* from, SkipLength skip)
        : handle_(iconv_open(to, from)), skip_(skip) {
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
            int error = errno;
            result.append(buffer, static_cast<std::size_t>(out - buffer));
            if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            std::size_t skip = skip_(text, text.size() - inLeft);
            result += replacement;
            if (replaced) ++*replaced;
            in += skip;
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

String Utf8ToCp932(const std::string& text, int* replaced) {
    if (IsAscii(text)) return text;
    static Converter converter("CP932", "UTF-8", Utf8Length);
    return converter.Convert(text, "?", replaced);
}

}  // namespace fw
