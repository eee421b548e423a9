/*
 * Supplies the two callables that start-up runs: one makes the main window, the other loads the
 * named roster into it.
 */
#include "shell/EditorStart.h"

#include "editor/Unit1.h"
#include "framework/system/Encoding.h"
#include "framework/system/Folder.h"

namespace startup {

std::unique_ptr<fw::Form> EditorWindow() { return std::make_unique<TForm1>(nullptr); }

StartedEvent OpenFromCommandLine(const CommandLine& line) {
    if (line.File.empty()) return {};
    // The path is made absolute here, not when the handler runs, and captured by value, so the
    // handler does not depend on line.
    return [name = fw::AbsolutePath(fw::Utf8ToCp932(line.File))](fw::Form& mainWindow) {
        dynamic_cast<TForm1&>(mainWindow).OpenRoster(name);
    };
}

}  // namespace startup
