// The Windows program's entry point: the start-up logic over real Win32
// windows, with the main window as the window it runs.
#include "framework/win32/WindowsApi.h"

#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/system/UserLanguage.h"
#include "framework/system/WideText.h"
#include "framework/win32/Win32Widgetset.h"
#include "shell/CommandLine.h"
#include "shell/EditorStart.h"
#include "shell/StartUp.h"

namespace {

// The arguments after the program's name as UTF-8, as the C runtime split
// the UTF-16 command line (the shell's splitter would load the shell at
// every start).
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    for (int i = 1; i < __argc; ++i) arguments.push_back(fw::win32::Utf8FromWide(__wargv[i]));
    return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const startup::CommandLine line = startup::ParseCommandLine(Arguments());
    if (std::optional<int> status = startup::AnswerWithoutWindow(line)) return *status;
    fw::UseUserLanguage("vokta");
    fw::Win32Widgetset widgetset;
    return startup::RunProgram(widgetset, fw::ProgramFileName(), startup::EditorWindow,
                               startup::OpenFromCommandLine(line));
}
