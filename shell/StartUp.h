#pragma once
// Start-up: one copy of the program at a time, then the main window until it
// closes.
#include <functional>
#include <memory>

#include "framework/ui/Form.h"
#include "framework/ui/Widgetset.h"

namespace startup {

// The single-instance marker every copy of the program tries to take.
constexpr const char* InstanceMarker = "AppMutex";

using MainWindowFactory = std::function<std::unique_ptr<fw::Form>()>;
// What the program does once its main window is shown (the roster named on
// the command line loads here), as an event handler does.
using StartedEvent = std::function<void(fw::Form& mainWindow)>;

// Runs the program over widgetset: takes the instance marker, or shows
// "すでに起動しています", brings the running copy's window to the front
// and ends when another copy holds it (when no marker can be kept, it says
// so on standard error and runs unguarded); otherwise creates the main
// window, shows it, raises started and runs until it closes. A framework
// failure escaping that is shown in the default error display. Returns the
// exit code, 0 in every case.
int RunProgram(fw::Widgetset& widgetset, const fw::String& programPath,
               const MainWindowFactory& createMainWindow, const StartedEvent& started = {});

}  // namespace startup
