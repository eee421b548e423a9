#pragma once
// Why a file the components refused cannot be read or replaced, in the
// system's English words, for vokta-roster to add after the component's
// Japanese message. The file layer reports no system error, so the file is
// examined again after the refusal: what is found then is said, and nothing
// when the file now looks usable (a failed write on a full disk, say).
#include <string>

#include "framework/base/Text.h"

namespace cli {

// "No such file or directory", "Is a directory", "not a regular file",
// "Permission denied", "in use by another program", or "".
std::string ReadFailureReason(const fw::String& path);

// As ReadFailureReason for an existing file, and "the file is read-only";
// for a file not there, why its folder takes no new file.
std::string ReplaceFailureReason(const fw::String& path);

// message, then ": reason" when there is one.
std::string WithReason(const std::string& message, const std::string& reason);

}  // namespace cli
