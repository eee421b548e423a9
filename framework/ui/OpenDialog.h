#pragma once
#include <functional>
#include <vector>

#include "framework/base/Component.h"
#include "framework/ui/OpenDialogRules.h"

namespace fw {

// The file-open dialog. The filter is "description|pattern"; the pattern is
// matched against file names without regard to case.
class OpenDialog : public Component {
public:
    explicit OpenDialog(Component* owner) : Component(owner) {}

    String FileName;
    String Filter;
    // The folder the dialog opens in; "" for the working directory. A
    // confirmed name makes its folder the next one.
    String InitialDir;
    // The registry key that keeps the folder of the last confirmed name
    // across runs; "" keeps it for the run only.
    String SettingsKey;
    // Finds the places the dialog lists beside the folder shown, each time
    // it opens; none when empty. A platform whose own dialog has places of
    // its own does not call it.
    std::function<std::vector<open_dialog::Place>()> FindPlaces;

    // Shows the dialog; true when the user confirmed a name, now in FileName.
    bool Execute();
    // Takes name as though the user had confirmed it in the dialog: a
    // roster named on the command line or dropped on the window.
    void TakeName(const String& name);

private:
    // The confirmed FileName's folder becomes the one the dialog opens in.
    void Confirmed();
};

}  // namespace fw
