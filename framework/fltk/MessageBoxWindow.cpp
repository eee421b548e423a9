#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/MessageBoxWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/fltk/ClassicButton.h"
#include "framework/fltk/FormPeer.h"
#include "framework/fltk/KeyboardFocus.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/Modal.h"
#include "framework/system/Encoding.h"

namespace fw::fltk {

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 6;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// The classic icons: a round sign with a white letter on it.
void DrawIcon(MessageIcon icon, int x, int y) {
    if (icon == MessageIcon::None) return;
    Fl_Color fill = icon == MessageIcon::Error ? fl_rgb_color(0xD0, 0x10, 0x10) : fl_rgb_color(0x20, 0x40, 0xC8);
    fl_color(look::Shadow);
    fl_pie(x + 2, y + 2, IconSize - 1, IconSize - 1, 0, 360);
    fl_color(fill);
    fl_pie(x, y, IconSize - 1, IconSize - 1, 0, 360);
    fl_color(look::Highlight);
    fl_arc(x, y, IconSize - 1, IconSize - 1, 0, 360);
    int cx = x + IconSize / 2, cy = y + IconSize / 2;
    if (icon == MessageIcon::Error) {
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 4);
        fl_line(cx - 7, cy - 7, cx + 7, cy + 7);
        fl_line(cx + 7, cy - 7, cx - 7, cy + 7);
        fl_line_style(0);
        return;
    }
    // "i" or "?" in a bold face.
    fl_font(GuiFace(true), icon == MessageIcon::Information ? 22 : 24);
    const char* letter = icon == MessageIcon::Information ? "i" : "?";
    int width = static_cast<int>(fl_width(letter));
    fl_draw(letter, cx - width / 2, cy + (fl_height() / 2) - fl_descent());
}

class MessageWindow : public Fl_Double_Window {
public:
    MessageWindow(int w, int h) : Fl_Double_Window(w, h) {}

    std::vector<std::string> Lines;
    MessageIcon Icon = MessageIcon::None;
    int TextLeft = Margin;
    int TextTop = Margin;
    std::vector<ClassicButton*> Buttons;
    std::vector<MessageAnswer> Answers;
    MessageAnswer Cancel = MessageAnswer::Ok;
    bool CanCancel = true;
    MessageAnswer Answer = MessageAnswer::Ok;

    void Finish(MessageAnswer answer) {
        Answer = answer;
        hide();
    }

    void draw() override {
        Fl_Double_Window::draw();
        DrawIcon(Icon, Margin, Margin);
        UseFont(GuiFace(), GuiSize);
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
                if (CanCancel) Finish(Cancel);
                return 1;
            case FL_Tab:
            case FL_Right:
            case FL_Left:
            case FL_Up:
            case FL_Down: {
                bool back = key == FL_Left || key == FL_Up || (key == FL_Tab && (Fl::event_state() & FL_SHIFT));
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
                return event == FL_KEYBOARD ? 1 : 0;
            }
            }
        }
        return Fl_Double_Window::handle(event);
    }
};

void ButtonPressed(Fl_Widget* widget, void* data) {
    auto* window = static_cast<MessageWindow*>(widget->window());
    window->Finish(static_cast<MessageAnswer>(reinterpret_cast<std::intptr_t>(data)));
}

void WindowClosed(Fl_Widget* widget, void*) {
    auto* window = static_cast<MessageWindow*>(widget);
    if (Fl::event() == FL_SHORTCUT) return;  // Escape is handled above
    if (window->CanCancel) window->Finish(window->Cancel);
}

}  // namespace

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon,
                            MessageButtons buttons) {
    SetUpLook();
    std::vector<std::string> lines = SplitLines(Cp932ToUtf8(text));
    UseFont(GuiFace(), GuiSize);
    int textWidth = 0;
    for (const std::string& line : lines) textWidth = std::max(textWidth, TextWidth(line));
    int textHeight = static_cast<int>(lines.size()) * LineHeight();

    std::vector<std::pair<std::string, MessageAnswer>> choices;
    if (buttons == MessageButtons::YesNo)
        choices = {{Cp932ToUtf8("はい"), MessageAnswer::Yes}, {Cp932ToUtf8("いいえ"), MessageAnswer::No}};
    else
        choices = {{"OK", MessageAnswer::Ok}};
    int buttonsWidth = static_cast<int>(choices.size()) * ButtonWidth +
                       (static_cast<int>(choices.size()) - 1) * ButtonGap;

    int textLeft = icon == MessageIcon::None ? Margin : Margin + IconSize + Margin;
    int contentHeight = std::max(textHeight, icon == MessageIcon::None ? 0 : IconSize);
    int width = std::max({textLeft + textWidth + Margin + 6, buttonsWidth + 2 * Margin, 140});
    int height = Margin + contentHeight + Margin + ButtonHeight + Margin;

    Fl_Group::current(nullptr);
    MessageWindow window(width, height);
    window.Lines = lines;
    window.Icon = icon;
    window.TextLeft = textLeft;
    window.TextTop = Margin + (contentHeight - textHeight) / 2;
    window.box(FL_FLAT_BOX);
    window.color(look::Face);
    int x = (width - buttonsWidth) / 2;
    for (const auto& [label, answer] : choices) {
        auto* button = new ClassicButton(x, height - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
        button->SetText(label);
        button->callback(ButtonPressed, reinterpret_cast<void*>(static_cast<std::intptr_t>(answer)));
        window.Buttons.push_back(button);
        window.Answers.push_back(answer);
        x += ButtonWidth + ButtonGap;
    }
    window.end();
    window.Cancel = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    window.CanCancel = true;
    window.Answer = window.Cancel;
    window.callback(WindowClosed);
    window.copy_label(Cp932ToUtf8(caption).c_str());
    window.xclass("vokta");
    window.set_modal();

    // Centred on the window that has the keyboard, else on the screen.
    int cx = Fl::x() + Fl::w() / 2, cy = Fl::y() + Fl::h() / 2;
    if (FormPeer* owner = FormPeer::Focused(); owner && owner->Window() && owner->Window()->shown()) {
        cx = owner->Window()->x_root() + owner->Window()->w() / 2;
        cy = owner->Window()->y_root() + owner->Window()->h() / 2;
    }
    int left = std::clamp(cx - width / 2, Fl::x(), std::max(Fl::x(), Fl::x() + Fl::w() - width));
    int top = std::clamp(cy - height / 2, Fl::y(), std::max(Fl::y(), Fl::y() + Fl::h() - height));
    window.position(left, top);

    modal::Scope scope;
    window.show();
    TakeKeyboardFocus(&window);
    window.Buttons.front()->take_focus();
    while (window.shown()) Fl::wait();
    return window.Answer;
}

}  // namespace fw::fltk
