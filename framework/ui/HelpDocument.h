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

// The anchor of topic context in the document whose text is html:
// "context<n>" when the document has it below its top, "" when it has it at
// its top (nothing shows before it in the body) or not at all, so that the
// document opens at its start. An address with no anchor is one every
// browser bridge opens.
std::string HelpAnchor(const std::string& html, int context);

// What to open for topic context of the document at path whose text is
// html: path, with "#" and the anchor when there is one.
std::string HelpTarget(const std::string& path, const std::string& html, int context);

}  // namespace fw
