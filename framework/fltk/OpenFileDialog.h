#pragma once
// The file-open dialog, our own in the manner of the Windows one: the
// folder shown, its folders and the files the filter admits, a name field
// that takes the name exactly as typed or pasted (relative to the folder
// shown, or absolute; it need not exist), the filter's description, 開く
// and キャンセル. Double-clicking a folder, or typing its name, enters it.
// It opens centred on its owner in the folder of the last confirmed name.
#include "framework/ui/OpenDialog.h"

namespace fw::fltk {

bool RunOpenDialog(OpenDialog& dialog);

}  // namespace fw::fltk
