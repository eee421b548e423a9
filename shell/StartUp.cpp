/*
 * Runs one session: the Application is built first because even the refusal of a second copy is
 * shown through it, then the marker is taken, then the window is made and run.
 */
#include "shell/StartUp.h"

#include <cstdio>
#include <optional>

#include "framework/base/Exception.h"
#include "framework/system/InstanceLock.h"
#include "framework/ui/Application.h"
#include "framework/base/Translation.h"

namespace startup {

int RunProgram(fw::Widgetset& widgetset, const fw::String& programPath,
               const MainWindowFactory& createMainWindow, const StartedEvent& started) {
    fw::Application application(widgetset, programPath);
    // Held until the program returns; the kernel drops it should it die.
    std::optional<fw::InstanceLock> marker = fw::InstanceLock::Acquire(InstanceMarker);
    // An empty optional means another copy has the marker; one that is present but not held lets
    // the program go on, with a warning.
    if (!marker) {
        application.ShowMessage(fw::Translate("すでに起動しています"));
        widgetset.ActivateRunningCopy();
        return 0;
    }
    if (!marker->IsHeld())
        std::fputs("vokta: no private directory for the single-instance lock; running without the guard\n", stderr);
    // The window is local to the try block, so it is already destroyed when the handler shows the
    // failure.
    try {
        std::unique_ptr<fw::Form> mainWindow = createMainWindow();
        application.Run(*mainWindow, started);
    } catch (const fw::Exception& failure) {
        application.ShowException(failure);
    }
    return 0;
}

}  // namespace startup
