// The program's entry point: the start-up logic over real windows, with the
// main window as the window it runs.
#include <cstdio>
#include <cstring>

#include "editor/Unit1.h"
#include "framework/fltk/FltkWidgetset.h"
#include "framework/fltk/accessibility/Accessibility.h"
#include "resources/Resources.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    // Asked before any window or display is touched; every other argument
    // is ignored, as it always was.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        return std::fputs("vokta " VOKTA_VERSION "\n", stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    }
    fw::FltkWidgetset widgetset;
    widgetset.SetWindowIcons(resources::ApplicationIcons());
    fw::fltk::StartAccessibility();
    return startup::RunProgram(widgetset, argv[0], [] { return std::make_unique<TForm1>(nullptr); });
}
