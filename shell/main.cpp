// The program's entry point: the start-up logic over real windows, with the
// main window as the window it runs.
#include <cstring>
#include <iostream>

#include "editor/Unit1.h"
#include "framework/fltk/FltkWidgetset.h"
#include "resources/Resources.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    // Asked before any window or display is touched; every other argument
    // is ignored, as it always was.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "vokta " VOKTA_VERSION "\n";
        return std::cout.flush() ? 0 : 1;
    }
    fw::FltkWidgetset widgetset;
    widgetset.SetWindowIcons(resources::ApplicationIcons());
    return startup::RunProgram(widgetset, argv[0], [] { return std::make_unique<TForm1>(nullptr); });
}
