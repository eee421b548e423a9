#include "framework/ui/HelpDocument.h"

#include "framework/system/Encoding.h"

namespace fw {

std::string HelpDocumentName(const String& helpFile) {
    std::string name = Cp932ToUtf8(helpFile.substr(helpFile.find_last_of("/\\") + 1));
    std::size_t dot = name.find_last_of('.');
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

std::string HelpTarget(const std::string& path, const std::string& html, int context) {
    std::string anchor = "context" + std::to_string(context);
    bool found = html.find("name=\"" + anchor + "\"") != std::string::npos ||
                 html.find("NAME=\"" + anchor + "\"") != std::string::npos ||
                 html.find("name=" + anchor) != std::string::npos;
    return found ? path + "#" + anchor : path;
}

}  // namespace fw
