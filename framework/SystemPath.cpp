#include "framework/SystemPath.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace fw {

namespace {

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes to skip for the undecodable character at text[at].
size_t UndecodableLength(const String& text, size_t at) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                      IsTrailByte(static_cast<unsigned char>(text[at + 1]));
    return pair ? 2 : 1;
}

class Converter {
public:
    Converter() : handle_(iconv_open("UTF-8", "CP932")) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(const String& text) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string result;
        char buffer[256];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            result.append(buffer, static_cast<size_t>(out - buffer));
            if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
            const size_t skip = UndecodableLength(text, text.size() - inLeft);
            result += '?';
            in += skip;
            inLeft -= skip;
        }
        return result;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string ToSystemPath(const String& path) {
    static Converter converter;
    return converter.Convert(path);
}

}  // namespace fw
