#include "framework/OpenDialog.h"

#include "framework/Application.h"

namespace fw {

bool OpenDialog::Execute() { return App().GetWidgetset().ExecuteOpenDialog(*this); }

}  // namespace fw
