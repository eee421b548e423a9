#pragma once
// The editor as the program runs it: its main window, and the roster the
// command line names.
#include <memory>

#include "framework/ui/Form.h"
#include "shell/CommandLine.h"
#include "shell/StartUp.h"

namespace startup {

// The editor's main window, TForm1.
std::unique_ptr<fw::Form> EditorWindow();

// Loads the roster the command line names into the editor's shown window
// as a name confirmed in its file dialog, taken from the working directory
// when relative; nothing when it names none.
StartedEvent OpenFromCommandLine(const CommandLine& line);

}  // namespace startup
