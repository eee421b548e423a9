#include "framework/ui/DroppedText.h"

#include <optional>
#include <string_view>

#include "framework/system/Encoding.h"

namespace fw {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// text with each %XX made its byte; nullopt for a broken escape or a NUL.
std::optional<std::string> Unescaped(const std::string& text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            bytes += text[at];
            continue;
        }
        const int high = at + 2 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return bytes;
}

// The local path a line names, if it names one.
std::optional<std::string> LocalPath(const std::string& line) {
    if (line.starts_with("/")) return line;
    constexpr std::string_view scheme = "file://";  // the scheme's case does not count
    if (line.size() < scheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (LowerAscii(line[i]) != scheme[i]) return std::nullopt;
    const std::size_t pathStart = line.find('/', scheme.size());
    if (pathStart == std::string::npos) return std::nullopt;
    const std::string host = line.substr(scheme.size(), pathStart - scheme.size());
    if (!host.empty() && host != "localhost") return std::nullopt;
    return Unescaped(line.substr(pathStart));
}

}  // namespace

Drop DroppedText(const std::string& utf8) {
    Drop drop;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        std::string line = utf8.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (std::optional<std::string> path = LocalPath(line)) drop.Files.push_back(Utf8ToCp932(*path));
        else drop.OtherItems.push_back(Utf8ToCp932(line));
    }
    return drop;
}

}  // namespace fw
