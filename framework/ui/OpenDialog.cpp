#include "framework/ui/OpenDialog.h"

#include "framework/ui/Application.h"
#include "framework/ui/OpenDialogRules.h"

namespace fw {

bool OpenDialog::Execute() {
    {
        Application::ModalRun run(nullptr);
        if (!App().GetWidgetset().ExecuteOpenDialog(*this)) return false;
    }
    if (String folder = open_dialog::FolderOf(FileName); !folder.empty()) InitialDir = folder;
    return true;
}

}  // namespace fw
