#pragma once
// The help viewer: FLTK's HTML help dialog showing our own help document,
// found as framework/ui/HelpDocument.h says. A missing document is reported
// by the viewer itself; the program goes on.
#include "framework/base/Text.h"

namespace fw::fltk {

void ShowHelpDocument(const String& helpFile, int context);

}  // namespace fw::fltk
