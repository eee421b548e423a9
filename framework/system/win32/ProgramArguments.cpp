#include "framework/system/ProgramArguments.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/system/WideText.h"

namespace fw {

// argv holds the arguments in the ANSI code page, which may not hold them:
// the UTF-16 command line is split by the rules every Windows program uses.
std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(win32::Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace fw
