#pragma once
// The help viewer: FLTK's HTML help dialog showing our own help document.
// The Windows help file name maps to an HTML file of the same stem
// ("VOKTA2_E.hlp" -> "VOKTA2_E.html"), looked for beside the executable,
// then in the installed data directory, then in the source tree's
// resources/ folder (a development run). A missing document is reported by
// the viewer itself; the program goes on.
#include <string>
#include <vector>

#include "framework/base/Text.h"

namespace fw::fltk {

// Where the document for helpFile is looked for, in order (UTF-8 paths).
std::vector<std::string> HelpCandidates(const String& helpFile);

void ShowHelpDocument(const String& helpFile, int context);

}  // namespace fw::fltk
