#pragma once
// The file-open dialog: FLTK's own file chooser (no desktop portal), in the
// current directory, the name may be typed and need not exist, the model's
// filter "description|pattern" matched without regard to case.
#include <string>

#include "framework/ui/OpenDialog.h"

namespace fw::fltk {

bool RunOpenDialog(OpenDialog& dialog);

// The chooser's filter for a model filter "description|pattern|...": each
// pair becomes "description (pattern)", several patterns ("a;b") one
// alternative "{a,b}". In UTF-8.
std::string ChooserFilter(const String& filter);

}  // namespace fw::fltk
