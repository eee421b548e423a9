// The Windows program's entry point: the start-up logic over real Win32
// windows, with the main window as the window it runs.
#include "framework/win32/WindowsApi.h"

#include "editor/Unit1.h"
#include "framework/system/UserLanguage.h"
#include "framework/win32/Win32Widgetset.h"
#include "shell/StartUp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    fw::UseUserLanguage("vokta");
    fw::Win32Widgetset widgetset;
    return startup::RunProgram(widgetset, fw::ProgramFileName(), [] { return std::make_unique<TForm1>(nullptr); });
}
