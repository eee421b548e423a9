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
#include "framework/ui/HelpDocument.h"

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

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<Fl_Help_Dialog>& Dialog() {
    static std::unique_ptr<Fl_Help_Dialog> dialog;
    return dialog;
}

}  // namespace

void ShowHelpDocument(const String& helpFile, int context) {
    SetUpLook();
    std::string found;
    HelpPlaces places{ExecutableDirectory(), VOKTA_DATA_FROM_EXECUTABLE};
    for (const std::string& candidate : HelpCandidates(helpFile, places))
        if (IsFile(candidate)) {
            found = candidate;
            break;
        }
    if (found.empty()) {
        RunMessageBox("ヘルプ ファイル " + Utf8ToCp932(HelpDocumentName(helpFile)) + " が見つかりません。",
                      "ヘルプ", MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    std::string target = HelpTarget(found, FileText(found), context);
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
