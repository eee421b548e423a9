#pragma once
// The system's reasons for failures of the file layer, in English.
#include <sys/stat.h>

#include <string>

namespace fw {

std::string Reason(int error);

// The reason for refusing what is not a regular file.
std::string NotRegularReason(const struct stat& status);

}  // namespace fw
