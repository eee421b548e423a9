/*
 * Runs the file-open dialog and remembers the folder of the last confirmed name, in InitialDir for
 * this run and in the registry under SettingsKey for later ones. Execute and TakeName both end in
 * Confirmed, so a name taken without the dialog moves the starting folder too.
 */
#include "framework/ui/OpenDialog.h"

#include "framework/system/Folder.h"
#include "framework/system/Registry.h"
#include "framework/ui/Application.h"
#include "framework/ui/OpenDialogRules.h"

namespace fw {

namespace {

// The value under SettingsKey that keeps the dialog's folder across runs.
constexpr const char* kFolderValue = "InitialDir";

String StoredFolder(const String& key) {
    Registry registry;
    try {
        return registry.OpenKey(key, false) ? registry.ReadString(kFolderValue) : String();
    } catch (const RegistryError&) {
        return String();
    }
}

// A failure to store it costs only the next run's starting folder.
void StoreFolder(const String& key, const String& folder) {
    Registry registry;
    try {
        if (registry.OpenKey(key, true)) registry.WriteString(kFolderValue, folder);
    } catch (const RegistryError&) {
    }
}

}  // namespace

bool OpenDialog::Execute() {
    // A folder already in InitialDir wins over the stored one.
    if (InitialDir.empty() && !SettingsKey.empty()) InitialDir = StoredFolder(SettingsKey);
    {
        Application::ModalRun run(nullptr);
        if (!App().GetWidgetset().ExecuteOpenDialog(*this)) return false;
    }
    Confirmed();
    return true;
}

void OpenDialog::TakeName(const String& name) {
    FileName = name;
    Confirmed();
}

void OpenDialog::Confirmed() {
    const String folder = open_dialog::FolderOf(FileName);
    // A bare name has no folder part, so the earlier folder stays.
    if (folder.empty()) return;
    InitialDir = folder;
    if (!SettingsKey.empty() && FolderExists(folder)) StoreFolder(SettingsKey, folder);
}

}  // namespace fw
