#include "cli/TerminalText.h"

#include "framework/system/Encoding.h"

namespace cli {

std::string ToTerminal(const fw::String& text) { return fw::Cp932ToUtf8(text); }

fw::String FromTerminal(const std::string& text) { return fw::Utf8ToCp932(text); }

std::optional<fw::String> FromTerminalExactly(const std::string& text) {
    int replaced = 0;
    fw::String converted = fw::Utf8ToCp932(text, &replaced);
    if (replaced > 0 || ToTerminal(converted) != text) return std::nullopt;
    return converted;
}

}  // namespace cli
