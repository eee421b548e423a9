// The program's entry point: the start-up logic over real windows, with the
// main window as the window it runs.
#include <optional>

#include "framework/fltk/FltkWidgetset.h"
#include "framework/fltk/accessibility/Accessibility.h"
#include "framework/system/ProgramArguments.h"
#include "framework/system/UserLanguage.h"
#include "resources/Resources.h"
#include "shell/CommandLine.h"
#include "shell/EditorStart.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    // Answered before any window or display is touched.
    const startup::CommandLine line = startup::ParseCommandLine(fw::CommandLineArguments(argc, argv));
    if (std::optional<int> status = startup::AnswerWithoutWindow(line)) return *status;
    fw::UseUserLanguage("vokta");
    fw::FltkWidgetset widgetset;
    widgetset.SetWindowIcons(resources::ApplicationIcons());
    fw::fltk::StartAccessibility();
    return startup::RunProgram(widgetset, argv[0], startup::EditorWindow, startup::OpenFromCommandLine(line));
}
