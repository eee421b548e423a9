// The program's entry point: the start-up logic over real windows, with the
// main window as the window it runs.
#include <cstdio>
#include <cstring>

#include "editor/Unit1.h"
#include "framework/fltk/FltkWidgetset.h"
#include "framework/fltk/accessibility/Accessibility.h"
#include "framework/system/UserLanguage.h"
#include "resources/Resources.h"
#include "shell/StartUp.h"

namespace {

constexpr const char* kUsage =
    "Usage: vokta [--help | --version]\n"
    "Opens the window editor of the warlord roster busyo.bin; choose the roster\n"
    "with its first button. The command-line tool for the same roster is\n"
    "vokta-roster.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

// Prints text on standard output; the exit status of the program.
int Print(const char* text) { return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1; }

}  // namespace

int main(int argc, char** argv) {
    // Asked before any window or display is touched; every other argument
    // is ignored, as it always was.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) return Print("vokta " VOKTA_VERSION "\n");
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) return Print(kUsage);
    fw::UseUserLanguage("vokta");
    fw::FltkWidgetset widgetset;
    widgetset.SetWindowIcons(resources::ApplicationIcons());
    fw::fltk::StartAccessibility();
    return startup::RunProgram(widgetset, argv[0], [] { return std::make_unique<TForm1>(nullptr); });
}
