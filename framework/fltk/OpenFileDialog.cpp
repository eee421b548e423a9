#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/OpenFileDialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Modal.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/UnseenName.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/system/Encoding.h"
#include "framework/system/Folder.h"
#include "framework/ui/OpenDialogRules.h"
#include "framework/base/Translation.h"

namespace fw::fltk {

namespace {

constexpr Length Margin{8};
constexpr Length RowHeight{23};
constexpr Length LabelWidth{96};
constexpr Length ButtonWidth{80};
constexpr Length PlacesWidth{176};
constexpr Length MinimumWidth{640};
constexpr Length Height{330};
constexpr Length Gap{6};

const char* const kFolderIcon[] = {
    "16 14 4 1",
    "  c None",
    ". c #808000",
    "+ c #FFFF99",
    "@ c #000000",
    " .....          ",
    ".+++++.         ",
    ".+++++.......   ",
    ".++++++++++++.  ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    ".+++++++++++++@ ",
    " @@@@@@@@@@@@@@ ",
    "                ",
};

// A sunken white box showing one line of text; a text too long for it
// shows its end (the innermost folders of a path).
class TextField : public Fl_Box {
public:
    TextField(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {}
    void SetText(const std::string& utf8) {
        text_ = utf8;
        redraw();
    }
    void draw() override {
        fl_draw_box(SunkenBox, x(), y(), w(), h(), look::Window);
        UseFont(GuiFace(), GuiSize());
        fl_color(look::WindowText);
        DrawTextIn(Fitting(w() - Px(8)), x() + Px(4), y(), w() - Px(8), h(), FL_ALIGN_LEFT);
    }

private:
    std::string Fitting(int width) const {
        if (TextWidth(text_) <= width) return text_;
        const std::string dots = "...";
        std::size_t start = 0;
        while (start < text_.size() && TextWidth(dots + text_.substr(start)) > width) {
            ++start;
            while (start < text_.size() && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) ++start;
        }
        return dots + text_.substr(start);
    }
    std::string text_;
};

// A name as a line of a list shows it.
std::string Shown(const String& name) { return Cp932ToUtf8(open_dialog::OnOneLine(name)); }

// Ctrl+H shows and hides the names that begin with "." (as GTK's dialog
// does), wherever the focus is: the name field leaves it to the window
// instead of taking it for a backspace.
bool IsHiddenNamesKey() { return Fl::event_state(FL_CTRL) && Fl::event_key() == 'h'; }

class NameInput : public Fl_Input {
public:
    using Fl_Input::Fl_Input;
    int handle(int event) override {
        if (event == FL_KEYBOARD && IsHiddenNamesKey()) return 0;
        return Fl_Input::handle(event);
    }
};

// Home, for a typed name that begins with "~/".
String HomeFolder() {
    const char* value = std::getenv("HOME");
    return value && *value == '/' ? Utf8ToCp932(value) : String();
}

// The dialog offers the filter's first choice; no filter lists no files.
FilterChoice FirstChoice(const String& filter) {
    std::vector<FilterChoice> choices = ParseFilter(filter);
    return choices.empty() ? FilterChoice{} : choices.front();
}

Fl_Box* Label(int x, int y, int w, const String& cp932) {
    auto* label = new Fl_Box(x, y, w, RowHeight);
    label->copy_label(Cp932ToUtf8(cp932).c_str());
    label->labelfont(GuiFace());
    label->labelsize(GuiSize());
    label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    return label;
}

ClassicButton* Button(int x, int y, int w, const String& cp932) {
    auto* button = new ClassicButton(x, y, w, RowHeight);
    button->SetText(Cp932ToUtf8(cp932));
    return button;
}

class DialogWindow : public Fl_Double_Window {
public:
    DialogWindow(OpenDialog& dialog, int width)
        : Fl_Double_Window(width, Height), dialog_(dialog), icon_(kFolderIcon),
          choice_(FirstChoice(dialog.Filter)), home_(HomeFolder()) {
        box(FL_FLAT_BOX);
        color(look::Face);
        int nameTop = Height - Margin - 2 * RowHeight - Gap;
        BuildFolderRow();
        BuildPlaces(Margin + RowHeight + Margin, nameTop - Margin);
        BuildList(Margin + RowHeight + Margin, nameTop - Margin);
        BuildNameRows(nameTop);
        end();
        callback([](Fl_Widget* w, void*) { static_cast<DialogWindow*>(w)->Finish(false); });  // the close box
        copy_label(Cp932ToUtf8(Translate("ファイルを開く")).c_str());
        set_modal();
        // The places are found and the folder is listed once the first
        // frame is out: thousands of files, or hundreds of Wine prefixes,
        // would hold up the dialog's first sight.
        folder_ = open_dialog::StartFolder(dialog.InitialDir, FolderExists(dialog.InitialDir), WorkingFolder());
        folderField_->SetText(Cp932ToUtf8(folder_));
    }
    ~DialogWindow() override { Fl::remove_timeout(ListStartFolder, this); }

    void flush() override {
        Fl_Double_Window::flush();
        if (listing_ == 0 && !Fl::has_timeout(ListStartFolder, this)) Fl::add_timeout(0.0, ListStartFolder, this);
    }

    bool Confirmed() const { return confirmed_; }
    void FocusName() { name_->take_focus(); }

    int handle(int event) override {
        if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && IsHiddenNamesKey()) {
            showHidden_ = !showHidden_;
            Show(folder_);
            return 1;
        }
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            switch (Fl::event_key()) {
            case FL_Escape:
                Finish(false);
                return 1;
            case FL_Enter:
            case FL_KP_Enter:
                if (Fl::focus() == cancel_) Finish(false);
                else if (Fl::focus() == up_) Enter("..");
                else if (Fl::focus() == list_) OpenSelected();
                else if (Fl::focus() == placeList_) EnterPlace();
                else Confirm();
                return 1;
            default:
                break;
            }
        }
        return Fl_Double_Window::handle(event);
    }

    // Width enough for the filter's whole description.
    static int WidthFor(const String& filter) {
        UseFont(GuiFace(), GuiSize());
        int text = TextWidth(Cp932ToUtf8(FirstChoice(filter).Description));
        return std::max<int>(MinimumWidth, Margin + LabelWidth + text + Px(12) + Margin + ButtonWidth + Margin);
    }

private:
    Fl_Image* FolderIcon() {
        if (Px(icon_.w()) == icon_.w()) return &icon_;
        if (!scaledIcon_) {
            Fl_RGB_Image rgb(&icon_);
            Fl_Image::RGB_scaling(FL_RGB_SCALING_BILINEAR);
            scaledIcon_.reset(rgb.copy(Px(icon_.w()), Px(icon_.h())));
        }
        return scaledIcon_.get();
    }

    int FieldLeft() const { return Margin + LabelWidth; }
    int FieldWidth() const { return w() - FieldLeft() - Margin - ButtonWidth - Margin; }
    int ButtonLeft() const { return w() - Margin - ButtonWidth; }

    void BuildFolderRow() {
        Label(Margin, Margin, LabelWidth, Translate("場所:"));
        folderField_ = new TextField(FieldLeft(), Margin, FieldWidth(), RowHeight);
        up_ = Button(ButtonLeft(), Margin, ButtonWidth, Translate("上へ"));
        up_->callback([](Fl_Widget* w, void*) { static_cast<DialogWindow*>(w->window())->Enter(".."); });
    }

    static Fl_Hold_Browser* ListBox(int x, int y, int w, int h) {
        auto* list = new Fl_Hold_Browser(x, y, w, h);
        list->box(SunkenBox);
        list->color(look::Window);
        list->selection_color(look::Selection);
        list->textfont(GuiFace());
        list->textsize(GuiSize());
        list->format_char(0);  // names are shown literally
        return list;
    }

    // Found once, as the dialog opens. A click on a place, or Enter on the
    // one chosen with the arrow keys, shows its folder; the place of the
    // folder shown is marked, so the arrows start from there.
    void BuildPlaces(int top, int bottom) {
        placeList_ = ListBox(Margin, top, PlacesWidth, bottom - top);
        placeList_->has_scrollbar(Fl_Browser_::VERTICAL);  // a long name is cut, not scrolled
        SetUnseenName(*placeList_, Translate("場所の一覧"));
        placeList_->callback([](Fl_Widget* w, void*) {
            if (Fl::event() == FL_RELEASE) static_cast<DialogWindow*>(w->window())->EnterPlace();
        });
    }

    // The name field takes the focus, for a name in the place.
    void EnterPlace() {
        int line = placeList_->value();
        if (line < 1 || line > static_cast<int>(places_.size())) return;
        Show(places_[line - 1].Folder);
        name_->take_focus();
    }

    void BuildList(int top, int bottom) {
        const int left = Margin + PlacesWidth + Margin;
        list_ = ListBox(left, top, w() - left - Margin, bottom - top);
        SetUnseenName(*list_, Translate("ファイルの一覧"));
        list_->when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);
        list_->callback([](Fl_Widget* w, void*) { static_cast<DialogWindow*>(w->window())->ListClicked(); });
    }

    void BuildNameRows(int top) {
        Label(Margin, top, LabelWidth, Translate("ファイル名:"));
        name_ = new NameInput(FieldLeft(), top, FieldWidth(), RowHeight);
        name_->box(SunkenBox);
        name_->textfont(GuiFace());
        name_->textsize(GuiSize());
        ClassicButton* open = Button(ButtonLeft(), top, ButtonWidth, Translate("開く"));
        open->SetDefault(true);
        open->callback([](Fl_Widget* w, void*) { static_cast<DialogWindow*>(w->window())->Confirm(); });

        int typeTop = top + RowHeight + Gap;
        Label(Margin, typeTop, LabelWidth, Translate("ファイルの種類:"));
        auto* filter = new TextField(FieldLeft(), typeTop, FieldWidth(), RowHeight);
        filter->SetText(Cp932ToUtf8(choice_.Description));
        cancel_ = Button(ButtonLeft(), typeTop, ButtonWidth, Translate("キャンセル"));
        cancel_->callback([](Fl_Widget* w, void*) { static_cast<DialogWindow*>(w->window())->Finish(false); });
    }

    void Show(const String& folder) {
        folder_ = folder;
        folderField_->SetText(Cp932ToUtf8(folder));
        entries_ = open_dialog::Listing(folder, ReadFolder(folder), choice_, showHidden_);
        list_->clear();
        for (const FolderEntry& entry : entries_) {
            list_->add(Shown(entry.Name).c_str());
            if (entry.Folder) list_->icon(list_->size(), FolderIcon());
        }
        list_->topline(1);
        ++listing_;
        placeList_->value(open_dialog::PlaceShowing(places_, folder) + 1);  // 0: none marked
    }

    void Enter(const String& name) { Show(open_dialog::EnterFolder(folder_, name)); }

    void FindPlaces() {
        if (dialog_.FindPlaces) places_ = dialog_.FindPlaces();
        for (const open_dialog::Place& place : places_) placeList_->add(Shown(place.Name).c_str());
    }

    static void ListStartFolder(void* data) {
        auto* window = static_cast<DialogWindow*>(data);
        if (window->listing_ > 0) return;
        window->FindPlaces();
        window->Show(window->folder_);
    }

    const FolderEntry* Selected() const {
        int line = list_->value();
        return line >= 1 && line <= static_cast<int>(entries_.size()) ? &entries_[line - 1] : nullptr;
    }

    // A click picks a file's name into the field; a double click on one
    // line of one listing opens the file, or enters the folder. (The list
    // calls back on the press that changes the line and on the release of
    // the second click; FLTK counts a third quick click as a double one.)
    void ListClicked() {
        const FolderEntry* entry = Selected();
        if (!entry) return;
        if (!entry->Folder) name_->value(Cp932ToUtf8(entry->Name).c_str());
        bool twice = Fl::event_clicks() == 1 && list_->value() == pressedLine_ && listing_ == pressedListing_;
        pressedLine_ = list_->value();
        pressedListing_ = listing_;
        if (twice) OpenSelected();
    }

    void OpenSelected() {
        const FolderEntry* entry = Selected();
        if (!entry) return;
        if (entry->Folder) {
            String name = entry->Name;  // Show replaces the entries
            Enter(name);
        } else {
            name_->value(Cp932ToUtf8(entry->Name).c_str());
            Confirm();
        }
    }

    // 開く or Enter: a typed folder is entered, any other name taken.
    void Confirm() {
        String typed = open_dialog::ExpandHome(Utf8ToCp932(name_->value()), home_);
        if (typed.empty()) {
            if (Fl::focus() != name_) OpenSelected();
            return;
        }
        String path = open_dialog::JoinPath(folder_, typed);
        if (FolderExists(path)) {
            Show(path);
            name_->value("");
            name_->take_focus();
            return;
        }
        dialog_.FileName = path;
        Finish(true);
    }

    void Finish(bool confirmed) {
        confirmed_ = confirmed;
        hide();
    }

    OpenDialog& dialog_;
    Fl_Pixmap icon_;
    std::unique_ptr<Fl_Image> scaledIcon_;  // the icon at a scale above 1, smoothed
    FilterChoice choice_;
    String home_;
    std::vector<open_dialog::Place> places_;
    Fl_Hold_Browser* placeList_;
    bool showHidden_ = false;
    String folder_;
    std::vector<FolderEntry> entries_;
    TextField* folderField_;
    ClassicButton* up_;
    Fl_Hold_Browser* list_;
    Fl_Input* name_;
    ClassicButton* cancel_;
    bool confirmed_ = false;
    int listing_ = 0;  // counts the listings shown, so that a double click is on one
    int pressedLine_ = 0;
    int pressedListing_ = -1;
};

}  // namespace

bool RunOpenDialog(OpenDialog& dialog) {
    SetUpLook();
    Fl_Group::current(nullptr);
    DialogWindow window(dialog, DialogWindow::WidthFor(dialog.Filter));
    window.xclass(kWindowClass);
    modal::CentreOnOwner(window);
    modal::Scope scope;
    ShowWindow(window, WindowType::Dialog);
    TakeKeyboardFocus(&window);
    window.FocusName();
    while (window.shown()) Fl::wait();
    return window.Confirmed();
}

}  // namespace fw::fltk
