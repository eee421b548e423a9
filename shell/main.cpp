// The program's entry point: the application object over real windows, and
// the main window until it closes.
#include "editor/Unit1.h"
#include "framework/Application.h"
#include "framework/fltk/FltkWidgetset.h"

int main(int, char** argv) {
    fw::FltkWidgetset widgetset;
    fw::Application application(widgetset, argv[0]);
    auto* Form1 = new TForm1(nullptr);
    application.Run(*Form1);
    delete Form1;
    return 0;
}
