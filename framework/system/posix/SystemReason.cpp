/*
 * Puts system errors into words for messages; a number glibc has no description for reads like
 * "error 9999".
 */
#include "framework/system/posix/SystemReason.h"

#include <cerrno>
#include <cstring>

namespace fw {

std::string Reason(int error) {
    const char* description = ::strerrordesc_np(error);
    return description ? description : "error " + std::to_string(error);
}

std::string NotRegularReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? Reason(EISDIR) : "not a regular file";
}

}  // namespace fw
