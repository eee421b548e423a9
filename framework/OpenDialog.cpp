/*
 * Tells the application of a modal dialog, then returns the widgetset's answer.
 */
#include "framework/OpenDialog.h"

#include "framework/Application.h"

namespace fw {

bool OpenDialog::Execute() {
    App().ModalShown();
    return App().GetWidgetset().ExecuteOpenDialog(*this);
}

}  // namespace fw
