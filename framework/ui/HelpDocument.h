#pragma once
// Where a help viewer finds the HTML document that stands for the
// application's help file, and where in it a topic opens. The help file's
// name maps to an HTML file of the same stem ("VOKTA2_E.hlp" ->
// "VOKTA2_E.html"). Paths are UTF-8.
#include <string>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// Where the document is looked for: the executable's directory, and the
// data directory relative to it (no build path is compiled in).
struct HelpPlaces {
    std::string ExecutableDirectory;
    std::string DataFromExecutable;  // e.g. "../share/vokta"
};

// The help file's name without its directory, its extension replaced by
// ".html".
std::string HelpDocumentName(const String& helpFile);

// Where the document is looked for, in order: beside the executable, then
// in the data directory; none when the executable's directory is unknown.
std::vector<std::string> HelpCandidates(const String& helpFile, const HelpPlaces& places);

// What to open for topic context of the document at path whose text is
// html: the anchor "context<n>" when the document has one, else its start.
std::string HelpTarget(const std::string& path, const std::string& html, int context);

}  // namespace fw
