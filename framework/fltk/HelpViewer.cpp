#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/HelpViewer.h"

#include <sys/stat.h>
#include <FL/Fl.H>

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Input.H>
#include <FL/fl_ask.H>

#include <cstdint>
#include <memory>

#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/MessageBoxWindow.h"
#include "framework/fltk/Modal.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/UnseenName.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/base/Exception.h"
#include "framework/system/Encoding.h"
#include "framework/system/FileSystem.h"
#include "framework/system/SystemPath.h"
#include "framework/ui/HelpDocument.h"
#include "framework/base/Translation.h"

namespace fw::fltk {

namespace {

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The document's text; empty when it cannot be read, which HelpTarget takes
// as a document without the context's anchor.
std::string FileText(const std::string& path) {
    try {
        InputFile file(NativePath{path}, FileLock::Shared);
        std::string text(static_cast<std::size_t>(file.Size()), '\0');
        file.ReadExactly(text.data(), text.size());
        return text;
    } catch (const Exception&) {
        return {};
    }
}

// The document in FLTK's HTML view, with buttons for a smaller and a larger
// text, labelled with what they do, and a field that finds a text, as
// FLTK's own help dialog has them.
// That dialog is not used: it would link FLTK's image library, and with it
// the JPEG and PNG ones, into the program for a document without pictures.
class HelpWindow : public Fl_Double_Window {
public:
    HelpWindow()
        : Fl_Double_Window(Px(640), Px(480)),
          smaller_(Px(10), Px(5), Px(96), Px(25)),
          larger_(Px(112), Px(5), Px(96), Px(25)),
          findIcon_(Px(400), Px(5), Px(25), Px(25), "@search"),
          find_(Px(425), Px(5), Px(205), Px(25)),
          view_(Px(10), Px(35), Px(620), Px(435)) {
        end();
        resizable(view_);
        Label(smaller_, Translate("文字を小さく"));
        Label(larger_, Translate("文字を大きく"));
        view_.textsize(GuiSize());
        smaller_.callback(OnTextSize, reinterpret_cast<void*>(-2));
        larger_.callback(OnTextSize, reinterpret_cast<void*>(+2));
        SetUnseenName(find_, Translate("検索"));
        find_.when(FL_WHEN_ENTER_KEY_ALWAYS);
        find_.callback(OnFind);
    }

    void Load(const std::string& target) {
        view_.load(target.c_str());
        copy_label(view_.title());
        found_ = 0;
    }

private:
    static constexpr int SmallestText = 8, LargestText = 18;

    static void Label(Fl_Button& button, const String& cp932) {
        button.copy_label(Cp932ToUtf8(cp932).c_str());
        button.labelfont(GuiFace());
        button.labelsize(GuiSize());
    }

    static HelpWindow& Of(Fl_Widget* widget) { return *static_cast<HelpWindow*>(widget->window()); }

    static void OnTextSize(Fl_Widget* button, void* step) {
        Fl_Help_View& view = Of(button).view_;
        const int size = view.textsize() + Px(static_cast<int>(reinterpret_cast<intptr_t>(step)));
        if (size >= Px(SmallestText) && size <= Px(LargestText)) view.textsize(size);
    }

    // Each Enter finds the next place of the text, from the top again after
    // the last one.
    static void OnFind(Fl_Widget* field, void*) {
        HelpWindow& window = Of(field);
        window.found_ = window.view_.find(window.find_.value(), window.found_);
        if (window.found_ < 0) {
            window.found_ = 0;
            fl_beep();
        }
    }

    Fl_Button smaller_, larger_;
    Fl_Box findIcon_;
    Fl_Input find_;
    Fl_Help_View view_;
    int found_ = 0;
};

std::unique_ptr<HelpWindow>& Window() {
    static std::unique_ptr<HelpWindow> window;
    return window;
}

}  // namespace

void ShowHelpDocument(const String& helpFile, int context) {
    SetUpLook();
    std::string found;
    HelpPlaces places{ModulePath().parent_path().string(), VOKTA_DATA_FROM_EXECUTABLE};
    for (const std::string& candidate : HelpCandidates(helpFile, places))
        if (IsFile(candidate)) {
            found = candidate;
            break;
        }
    if (found.empty()) {
        RunMessageBox(FormatText(Translate("ヘルプ ﾌｧｲﾙ %s が見つかりません。"), Utf8ToCp932(HelpDocumentName(helpFile))),
                      Translate("ヘルプ"), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    std::string target = HelpTarget(found, FileText(found), context);
    if (!Window()) {
        Fl_Group::current(nullptr);
        Window() = std::make_unique<HelpWindow>();
        modal::CentreOnOwner(*Window());  // over the main window; later where the user left it
    }
    Window()->Load(target);
    ShowWindow(*Window(), WindowType::Normal);
    TakeKeyboardFocus(Window().get());
}

}  // namespace fw::fltk
