/*
 * Builds JSON text for a single record, with names converted to terminal text and escaped, and
 * numbers written bare.
 */
#include "cli/Json.h"

#include "cli/TerminalText.h"

namespace cli {

std::string JsonString(const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') quoted += std::string("\\") + c;
        else if (byte < 0x20 || byte == 0x7F) quoted += std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 15];
        else quoted += c;
    }
    return quoted + "\"";
}

std::string JsonRecord(const RosterRecord& record) {
    std::string object = "{\"index\": " + std::to_string(record.Index) + ", \"name\": " + JsonString(ToTerminal(record.Name));
    for (size_t i = 0; i < roster::Attributes.size(); ++i)
        object += ", \"" + std::string(roster::Attributes[i].Alias) + "\": " + std::to_string(record.Values[i]);
    return object + "}";
}

}  // namespace cli
