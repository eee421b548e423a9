#pragma once
// The system's reasons for failures of the file layer and the registry.
#include <windows.h>

#include <string>

namespace fw {

// The system's message for error, in English where Windows has it, without
// the closing full stop.
std::string Reason(DWORD error);
std::string LastReason();

}  // namespace fw
