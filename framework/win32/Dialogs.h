#pragma once
// The system's own boxes and dialogs, owned by the active window of ours.
#include "framework/ui/OpenDialog.h"
#include "framework/ui/Widgetset.h"

namespace fw::win32 {

// MessageBoxW with the icon and buttons asked for.
MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon, MessageButtons buttons);
// GetOpenFileNameW with the dialog's filter, starting from its file name and
// requiring neither the file nor its folder to exist: a typed new name is
// taken.
bool RunOpenDialog(OpenDialog& dialog);
// Windows no longer has the old help viewer: the HTML document of the same
// name (extension ".html") beside the program opens in the default browser,
// at the anchor "context<n>" when the document has one.
void ShowHelpDocument(const String& helpFile, int context);

}  // namespace fw::win32
