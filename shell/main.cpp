// The program's entry point: the start-up logic over real windows, with the
// main window as the window it runs.
#include "editor/Unit1.h"
#include "framework/fltk/FltkWidgetset.h"
#include "resources/Resources.h"
#include "shell/StartUp.h"

int main(int, char** argv) {
    fw::FltkWidgetset widgetset;
    widgetset.SetWindowIcons(resources::ApplicationIcons());
    return startup::RunProgram(widgetset, argv[0], [] { return std::make_unique<TForm1>(nullptr); });
}
