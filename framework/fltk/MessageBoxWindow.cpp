#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/MessageBoxWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Modal.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/UnseenName.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/system/Encoding.h"
#include "framework/ui/TextWrap.h"
#include "framework/base/Translation.h"

namespace fw::fltk {

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;
constexpr int TextSlack = 6;
// A title bar's font and what its buttons and icon take beside the caption.
// All in units, drawn at the screen's scale.
constexpr int CaptionFontSize = 14;
constexpr int TitleBarButtons = 120;

// The lines of text, wrapped so that the box stays within two thirds of
// the screen's width; in UTF-8 for drawing.
std::vector<std::string> WrappedLines(const String& text, int maxWidth) {
    std::vector<std::string> lines;
    // Wrapping works on CP932 pieces but widths are measured in UTF-8, so each candidate is
    // converted first. The caller must already have made the message font current.
    for (const String& line : WrapText(text, maxWidth, [](const String& part) { return TextWidth(Cp932ToUtf8(part)); }))
        lines.push_back(Cp932ToUtf8(line));
    return lines;
}

// Wide enough for a window manager's title bar to show the caption whole
// beside its buttons.
int CaptionWidth(const std::string& caption) {
    UseFont(GuiFace(true), Px(CaptionFontSize));
    int width = TextWidth(caption) + Px(TitleBarButtons);
    // The caption was measured in the bold face; this makes the message font current again for the
    // caller.
    UseFont(GuiFace(), GuiSize());
    return width;
}

// The classic icons: a round sign with a white letter on it.
void DrawIcon(MessageIcon icon, int x, int y) {
    if (icon == MessageIcon::None) return;
    Fl_Color fill = icon == MessageIcon::Error ? fl_rgb_color(0xD0, 0x10, 0x10) : fl_rgb_color(0x20, 0x40, 0xC8);
    const int size = Px(IconSize) - 1, shadow = Px(2);
    // The shadow goes first, so the coloured disc leaves only its lower right rim visible.
    fl_color(look::Shadow);
    fl_pie(x + shadow, y + shadow, size, size, 0, 360);
    fl_color(fill);
    fl_pie(x, y, size, size, 0, 360);
    fl_color(look::Highlight);
    fl_line_style(FL_SOLID, LinePx());
    fl_arc(x, y, size, size, 0, 360);
    fl_line_style(0);
    int cx = x + Px(IconSize) / 2, cy = y + Px(IconSize) / 2;
    if (icon == MessageIcon::Error) {
        const int arm = Px(7);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, Px(4));
        fl_line(cx - arm, cy - arm, cx + arm, cy + arm);
        fl_line(cx + arm, cy - arm, cx - arm, cy + arm);
        fl_line_style(0);
        return;
    }
    // "i" or "?" in a bold face.
    fl_font(GuiFace(true), Px(icon == MessageIcon::Information ? 22 : 24));
    const char* letter = icon == MessageIcon::Information ? "i" : "?";
    int width = static_cast<int>(fl_width(letter));
    // The text's y is its baseline, so half the height less the descent centres the letter: with
    // height 20 and descent 4 the baseline lies 6 below the centre.
    fl_draw(letter, cx - width / 2, cy + (fl_height() / 2) - fl_descent());
}

class MessageWindow : public Fl_Double_Window {
public:
    MessageWindow(int w, int h) : Fl_Double_Window(w, h) {}

    std::vector<std::string> Lines;
    MessageIcon Icon = MessageIcon::None;
    int TextLeft = 0;
    int TextTop = 0;
    std::vector<ClassicButton*> Buttons;
    // Parallel to Buttons: the entry at an index is the answer of the button at that index, so
    // both must be filled in the same order.
    std::vector<MessageAnswer> Answers;
    bool CanCancel = true;  // only an OK box: Escape and the close box answer OK
    MessageAnswer Answer = MessageAnswer::Ok;

    void Finish(MessageAnswer answer) {
        Answer = answer;
        hide();
    }

    void draw() override {
        // The base class paints the background and the buttons; icon and text are not drawn by
        // child widgets, so they go on top afterwards.
        Fl_Double_Window::draw();
        DrawIcon(Icon, Px(Margin), Px(Margin));
        UseFont(GuiFace(), GuiSize());
        fl_color(look::WindowText);
        int top = TextTop;
        for (const std::string& line : Lines) {
            DrawTextAt(line, TextLeft, top);
            top += LineHeight();
        }
    }

    int FocusedButton() const {
        for (std::size_t i = 0; i < Buttons.size(); ++i)
            if (Fl::focus() == Buttons[i]) return static_cast<int>(i);
        // With no button focused the first one counts, which keeps the result a valid index into
        // Answers.
        return 0;
    }

    int handle(int event) override {
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            int key = Fl::event_key();
            int count = static_cast<int>(Buttons.size());
            switch (key) {
            case FL_Enter:
            case FL_KP_Enter:
            case ' ':
                Finish(Answers[FocusedButton()]);
                return 1;
            case FL_Escape:
                if (CanCancel) Finish(MessageAnswer::Ok);
                // Taken even when the box cannot be cancelled, so the key goes no further and a
                // Yes/No box stays open.
                return 1;
            case FL_Tab:
            case FL_Right:
            case FL_Left:
            case FL_Up:
            case FL_Down: {
                bool back = key == FL_Left || key == FL_Up || (key == FL_Tab && (Fl::event_state() & FL_SHIFT));
                // Stepping back adds count - 1 because the remainder of a negative number is
                // negative in C++. With two buttons, back from 0 gives (0 + 1) % 2 = 1; a single
                // button always gives 0.
                int next = (FocusedButton() + (back ? count - 1 : 1)) % count;
                Buttons[next]->take_focus();
                redraw();
                return 1;
            }
            default: {
                // The access keys of the Japanese boxes: Y and N.
                if (Answers.size() == 2 && (key == 'y' || key == 'n')) {
                    Finish(key == 'y' ? MessageAnswer::Yes : MessageAnswer::No);
                    return 1;
                }
                // An unused key press is consumed here, while an unused shortcut is declined.
                return event == FL_KEYBOARD ? 1 : 0;
            }
            }
        }
        return Fl_Double_Window::handle(event);
    }
};

void ButtonPressed(Fl_Widget* widget, void* data) {
    auto* window = static_cast<MessageWindow*>(widget->window());
    // The answer itself travels in the callback's pointer argument as an integer, so nothing is
    // dereferenced or freed; RunMessageBox makes the matching cast.
    window->Finish(static_cast<MessageAnswer>(reinterpret_cast<std::intptr_t>(data)));
}

void WindowClosed(Fl_Widget* widget, void*) {
    auto* window = static_cast<MessageWindow*>(widget);
    if (Fl::event() == FL_SHORTCUT) return;  // Escape is handled above
    // In a Yes/No box nothing hides the window, so the close box leaves it open and the loop
    // running.
    if (window->CanCancel) window->Finish(MessageAnswer::Ok);
}

}  // namespace

// The cast recognises the window by its class, which is local to this code; a null window gives
// false.
bool IsMessageBoxWindow(const Fl_Window* window) { return dynamic_cast<const MessageWindow*>(window) != nullptr; }

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon,
                            MessageButtons buttons) {
    SetUpLook();
    UseFont(GuiFace(), GuiSize());
    const int margin = Px(Margin), iconSize = Px(IconSize), textSlack = Px(TextSlack);
    const int buttonWidth = Px(ButtonWidth), buttonHeight = Px(ButtonHeight), buttonGap = Px(ButtonGap);
    int textLeft = icon == MessageIcon::None ? margin : margin + iconSize + margin;
    std::vector<std::string> lines = WrappedLines(text, Fl::w() * 2 / 3 - textLeft - margin - textSlack);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, TextWidth(line));
    int textHeight = static_cast<int>(lines.size()) * LineHeight();

    std::vector<std::pair<std::string, MessageAnswer>> choices;
    if (buttons != MessageButtons::Ok)
        choices = {{Cp932ToUtf8(Translate("はい")), MessageAnswer::Yes},
                   {Cp932ToUtf8(Translate("いいえ")), MessageAnswer::No}};
    else
        choices = {{"OK", MessageAnswer::Ok}};
    int buttonsWidth = static_cast<int>(choices.size()) * buttonWidth +
                       (static_cast<int>(choices.size()) - 1) * buttonGap;

    int contentHeight = std::max(textHeight, icon == MessageIcon::None ? 0 : iconSize);
    std::string title = Cp932ToUtf8(caption);
    int width = std::max({textLeft + textWidth + margin + textSlack, buttonsWidth + 2 * margin, CaptionWidth(title)});
    int height = margin + contentHeight + margin + buttonHeight + margin;

    Fl_Group::current(nullptr);
    MessageWindow window(width, height);
    window.Lines = lines;
    window.Icon = icon;
    window.TextLeft = textLeft;
    window.TextTop = margin + (contentHeight - textHeight) / 2;
    window.box(FL_FLAT_BOX);
    window.color(look::Face);
    // The text once more, undrawn, as the label a screen reader reads.
    SetUnseenName(*new Fl_Box(textLeft, window.TextTop, textWidth, textHeight), text);
    int x = (width - buttonsWidth) / 2;
    for (const auto& [label, answer] : choices) {
        auto* button = new ClassicButton(x, height - margin - buttonHeight, buttonWidth, buttonHeight);
        button->SetText(label);
        button->callback(ButtonPressed, reinterpret_cast<void*>(static_cast<std::intptr_t>(answer)));
        window.Buttons.push_back(button);
        window.Answers.push_back(answer);
        x += buttonWidth + buttonGap;
    }
    window.end();
    window.CanCancel = buttons == MessageButtons::Ok;
    window.Answer = window.CanCancel ? MessageAnswer::Ok : MessageAnswer::No;
    window.callback(WindowClosed);
    window.copy_label(title.c_str());
    window.xclass(kWindowClass);
    window.set_modal();

    modal::CentreOnOwner(window);

    modal::Scope scope;
    ShowWindow(window, WindowType::Dialog);
    TakeKeyboardFocus(&window);
    (buttons == MessageButtons::YesNoDefaultNo ? window.Buttons.back() : window.Buttons.front())->take_focus();
    while (window.shown()) Fl::wait();
    return window.Answer;
}

}  // namespace fw::fltk
