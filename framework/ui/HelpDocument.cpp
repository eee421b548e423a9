/*
 * Turns a help file's name and a topic number into the HTML document to open. HelpCandidates
 * builds its paths from HelpDocumentName, and HelpTarget appends whatever HelpAnchor finds in the
 * text of the page. Nothing here touches the disk, so the caller picks a candidate and loads it.
 */
#include "framework/ui/HelpDocument.h"

#include "framework/system/Encoding.h"

namespace fw {

std::string HelpDocumentName(const String& helpFile) {
    // With no separator, npos + 1 wraps to 0 and the whole name is kept.
    std::string name = Cp932ToUtf8(helpFile.substr(helpFile.find_last_of("/\\") + 1));
    std::size_t dot = name.find_last_of('.');
    // A dot in front is not an extension: ".hlp" becomes ".hlp.html", not ".html".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + ".html";
}

std::vector<std::string> HelpCandidates(const String& helpFile, const HelpPlaces& places) {
    std::string name = HelpDocumentName(helpFile);
    std::vector<std::string> candidates;
    if (places.ExecutableDirectory.empty()) return candidates;
    candidates.push_back(places.ExecutableDirectory + "/" + name);
    if (!places.DataFromExecutable.empty())
        candidates.push_back(places.ExecutableDirectory + "/" + places.DataFromExecutable + "/" + name);
    return candidates;
}

namespace {

// Where the anchor's tag begins, or npos.
std::size_t AnchorAt(const std::string& html, const std::string& anchor) {
    for (const std::string& form : {"name=\"" + anchor + "\"", "NAME=\"" + anchor + "\"", "name=" + anchor}) {
        const std::size_t at = html.find(form);
        // Steps back to the "<" so that the anchor's own tag is not scanned as text before it.
        if (at != std::string::npos) return html.rfind('<', at);
    }
    return std::string::npos;
}

// True when html between from and to holds only tags and white space.
bool OnlyTags(const std::string& html, std::size_t from, std::size_t to) {
    bool inTag = false;
    for (std::size_t i = from; i < to; ++i) {
        const char c = html[i];
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

}  // namespace

std::string HelpAnchor(const std::string& html, int context) {
    const std::string anchor = "context" + std::to_string(context);
    const std::size_t at = AnchorAt(html, anchor);
    if (at == std::string::npos) return "";
    // Scanning starts after the ">" of the body tag, whose attributes may vary; without a body tag
    // it starts at 0.
    std::size_t start = html.find("<body");
    if (start == std::string::npos) start = html.find("<BODY");
    if (start != std::string::npos) start = html.find('>', start);
    start = start == std::string::npos ? 0 : start + 1;
    // An anchor placed before the body fails start <= at and is kept.
    return start <= at && OnlyTags(html, start, at) ? "" : anchor;
}

std::string HelpTarget(const std::string& path, const std::string& html, int context) {
    const std::string anchor = HelpAnchor(html, context);
    return anchor.empty() ? path : path + "#" + anchor;
}

}  // namespace fw
