#include "cli/TerminalText.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace cli {

namespace {

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes of the CP932 character at text[at] that did not decode.
size_t Cp932Length(const std::string& text, size_t at) {
    const bool pair = fw::IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                      IsTrailByte(static_cast<unsigned char>(text[at + 1]));
    return pair ? 2 : 1;
}

// Bytes of the UTF-8 sequence at text[at] that did not convert.
size_t Utf8Length(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t n = 1;
    while (n < length && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// One direction of iconv, putting replacement in place of whatever does not
// convert and counting how often it did so.
class Converter {
public:
    using SkipLength = size_t (*)(const std::string&, size_t);

    Converter(const char* to, const char* from, std::string replacement, SkipLength skip)
        : handle_(iconv_open(to, from)), replacement_(std::move(replacement)), skip_(skip) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(const std::string& text, int* replaced = nullptr) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string result;
        char buffer[512];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            result.append(buffer, static_cast<size_t>(out - buffer));
            if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            const size_t skip = skip_(text, text.size() - inLeft);
            result += replacement_;
            if (replaced) ++*replaced;
            in += skip;
            inLeft -= skip;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return result;
    }

private:
    iconv_t handle_;
    std::string replacement_;
    SkipLength skip_;
};

Converter& ToUtf8() {
    static Converter converter("UTF-8", "CP932", "\xEF\xBF\xBD", Cp932Length);
    return converter;
}

Converter& ToCp932() {
    static Converter converter("CP932", "UTF-8", "?", Utf8Length);
    return converter;
}

}  // namespace

std::string ToTerminal(const fw::String& text) { return ToUtf8().Convert(text); }

fw::String FromTerminal(const std::string& text) { return ToCp932().Convert(text); }

std::optional<fw::String> FromTerminalExactly(const std::string& text) {
    int replaced = 0;
    fw::String converted = ToCp932().Convert(text, &replaced);
    if (replaced > 0 || ToTerminal(converted) != text) return std::nullopt;
    return converted;
}

}  // namespace cli
