/*
 * Turns a Windows error code, given or taken from the last error, into text for messages, with the
 * bare number when the system has none.
 */
#include "framework/system/win32/SystemReason.h"

#include <cctype>

namespace fw {

std::string Reason(DWORD error) {
    char* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = FormatMessageA(flags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                  reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    // Messages end in a line break: "Access is denied.\r\n" becomes "Access is denied".
    while (!reason.empty() && (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back()))))
        reason.pop_back();
    return reason;
}

std::string LastReason() { return Reason(GetLastError()); }

}  // namespace fw
