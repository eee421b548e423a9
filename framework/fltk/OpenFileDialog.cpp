#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/OpenFileDialog.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/fl_ask.H>
#include <unistd.h>

#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Modal.h"
#include "framework/system/Encoding.h"
#include "framework/ui/FileFilter.h"

namespace fw::fltk {

namespace {

// The chooser's labels in Japanese; FLTK keeps the pointers.
void JapaneseLabels() {
    static bool done = false;
    if (done) return;
    done = true;
    static const std::string all = Cp932ToUtf8("すべてのファイル (*)");
    static const std::string custom = Cp932ToUtf8("フィルタを指定...");
    static const std::string exists = Cp932ToUtf8("ファイルはすでにあります。置き換えますか？");
    static const std::string favorites = Cp932ToUtf8("お気に入り");
    static const std::string addFavorite = Cp932ToUtf8("お気に入りに追加");
    static const std::string manage = Cp932ToUtf8("お気に入りの整理");
    static const std::string fileName = Cp932ToUtf8("ファイル名:");
    static const std::string systems = Cp932ToUtf8("ファイル システム");
    static const std::string newDirectory = Cp932ToUtf8("新しいフォルダ名");
    static const std::string newDirectoryTip = Cp932ToUtf8("新しいフォルダを作る");
    static const std::string preview = Cp932ToUtf8("プレビュー");
    static const std::string show = Cp932ToUtf8("種類:");
    static const std::string hidden = Cp932ToUtf8("隠しファイルを表示");
    static const std::string cancel = Cp932ToUtf8("キャンセル");
    Fl_File_Chooser::all_files_label = all.c_str();
    Fl_File_Chooser::custom_filter_label = custom.c_str();
    Fl_File_Chooser::existing_file_label = exists.c_str();
    Fl_File_Chooser::favorites_label = favorites.c_str();
    Fl_File_Chooser::add_favorites_label = addFavorite.c_str();
    Fl_File_Chooser::manage_favorites_label = manage.c_str();
    Fl_File_Chooser::filename_label = fileName.c_str();
    Fl_File_Chooser::filesystems_label = systems.c_str();
    Fl_File_Chooser::new_directory_label = newDirectory.c_str();
    Fl_File_Chooser::new_directory_tooltip = newDirectoryTip.c_str();
    Fl_File_Chooser::preview_label = preview.c_str();
    Fl_File_Chooser::show_label = show.c_str();
    Fl_File_Chooser::hidden_label = hidden.c_str();
    fl_cancel = cancel.c_str();
}

}  // namespace

std::string ChooserFilter(const String& filter) {
    std::string result;
    for (const FilterChoice& choice : ParseFilter(filter)) {
        String pattern;
        if (choice.Patterns.size() == 1) {
            pattern = choice.Patterns[0];
        } else {
            pattern = "{";
            for (std::size_t p = 0; p < choice.Patterns.size(); ++p) pattern += (p ? "," : "") + choice.Patterns[p];
            pattern += "}";
        }
        if (!result.empty()) result += '\t';
        result += Cp932ToUtf8(choice.Description) + " (" + Cp932ToUtf8(pattern) + ")";
    }
    return result;
}

bool RunOpenDialog(OpenDialog& dialog) {
    SetUpLook();
    JapaneseLabels();
    char cwd[4096];
    std::string directory = getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
    std::string filter = ChooserFilter(dialog.Filter);
    std::string title = Cp932ToUtf8("ファイルを開く");
    Fl_Group::current(nullptr);
    Fl_File_Chooser chooser(directory.c_str(), filter.empty() ? nullptr : filter.c_str(),
                            Fl_File_Chooser::CREATE, title.c_str());
    static const std::string open = Cp932ToUtf8("開く");
    chooser.ok_label(open.c_str());
    chooser.preview(0);
    chooser.textfont(GuiFace());
    chooser.textsize(GuiSize);
    if (!dialog.FileName.empty()) chooser.value(Cp932ToUtf8(dialog.FileName).c_str());
    // The chooser's filename matching (fl_filename_match) compares letters
    // without regard to case, so busyo.bin lists BUSYO.BIN too.
    modal::Scope scope;
    chooser.show();
    TakeKeyboardFocus(Fl::first_window());  // the chooser's window, just shown
    while (chooser.shown()) Fl::wait();
    const char* chosen = chooser.value();
    if (!chosen || !*chosen) return false;
    dialog.FileName = Utf8ToCp932(chosen);
    return true;
}

}  // namespace fw::fltk
