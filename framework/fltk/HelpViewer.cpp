#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/HelpViewer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <FL/Fl.H>

#include <fstream>
#include <iterator>
#include <memory>

#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/MessageBoxWindow.h"
#include "framework/system/Encoding.h"

#include <FL/Fl_Help_Dialog.H>

namespace fw::fltk {

namespace {

std::string ExecutableDirectory() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    std::string result(path, static_cast<std::size_t>(length));
    return result.substr(0, result.find_last_of('/'));
}

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The HTML name for a help file: its directory dropped, its extension
// replaced by ".html".
std::string DocumentName(const String& helpFile) {
    std::string name = Cp932ToUtf8(helpFile.substr(helpFile.find_last_of("/\\") + 1));
    std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + ".html";
}

bool HasAnchor(const std::string& path, const std::string& anchor) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("name=\"" + anchor + "\"") != std::string::npos ||
           text.find("NAME=\"" + anchor + "\"") != std::string::npos ||
           text.find("name=" + anchor) != std::string::npos;
}

std::unique_ptr<Fl_Help_Dialog>& Dialog() {
    static std::unique_ptr<Fl_Help_Dialog> dialog;
    return dialog;
}

}  // namespace

std::vector<std::string> HelpCandidates(const String& helpFile) {
    std::string name = DocumentName(helpFile);
    std::vector<std::string> candidates;
    std::string beside = ExecutableDirectory();
    if (!beside.empty()) {
        candidates.push_back(beside + "/" + name);
        candidates.push_back(beside + "/" VOKTA_DATA_FROM_EXECUTABLE "/" + name);
    }
    return candidates;
}

void ShowHelpDocument(const String& helpFile, int context) {
    SetUpLook();
    std::string found;
    for (const std::string& candidate : HelpCandidates(helpFile))
        if (IsFile(candidate)) {
            found = candidate;
            break;
        }
    if (found.empty()) {
        RunMessageBox("ヘルプ ファイル " + Utf8ToCp932(DocumentName(helpFile)) + " が見つかりません。",
                      "ヘルプ", MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    // Context n opens at the anchor "context<n>" when the document has one,
    // else at its start.
    std::string anchor = "context" + std::to_string(context);
    std::string target = HasAnchor(found, anchor) ? found + "#" + anchor : found;
    if (!Dialog()) {
        Fl_Group::current(nullptr);
        Dialog() = std::make_unique<Fl_Help_Dialog>();
        Dialog()->resize(Dialog()->x(), Dialog()->y(), 640, 480);
    }
    Dialog()->load(target.c_str());
    Dialog()->show();
    TakeKeyboardFocus(Fl::first_window());  // the viewer's window, just shown
}

}  // namespace fw::fltk
