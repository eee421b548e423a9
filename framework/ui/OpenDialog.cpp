#include "framework/ui/OpenDialog.h"

#include "framework/ui/Application.h"

namespace fw {

bool OpenDialog::Execute() {
    App().ModalShown();
    return App().GetWidgetset().ExecuteOpenDialog(*this);
}

}  // namespace fw
