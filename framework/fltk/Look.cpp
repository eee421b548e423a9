#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Look.h"

#include "framework/fltk/JapaneseFaces.h"
#include "framework/fltk/ScreenScale.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <map>

#include "framework/fltk/FltkStartUp.h"


namespace fw::fltk {

Fl_Boxtype RaisedBox = FL_UP_BOX;
Fl_Boxtype PushedBox = FL_DOWN_BOX;
Fl_Boxtype SunkenBox = FL_DOWN_BOX;
Fl_Boxtype ThinSunkenBox = FL_THIN_DOWN_BOX;
Fl_Boxtype ThinRaisedBox = FL_THIN_UP_BOX;

namespace {

void Fill(int x, int y, int w, int h, Fl_Color c) {
    fl_color(c);
    fl_rectf(x, y, w, h);
}

// A button: white and dark shadow outside, face and shadow inside.
void DrawRaised(int x, int y, int w, int h, Fl_Color c) {
    const int t = LinePx();
    Fill(x + 2 * t, y + 2 * t, w - 4 * t, h - 4 * t, Fl::box_color(c));
    DrawFrame(x, y, w, h, look::Highlight, look::DarkShadow);
    DrawFrame(x + t, y + t, w - 2 * t, h - 2 * t, look::Face, look::Shadow);
}

void DrawPushed(int x, int y, int w, int h, Fl_Color c) {
    const int t = LinePx();
    Fill(x + 2 * t, y + 2 * t, w - 4 * t, h - 4 * t, Fl::box_color(c));
    DrawFrame(x, y, w, h, look::DarkShadow, look::DarkShadow);
    DrawFrame(x + t, y + t, w - 2 * t, h - 2 * t, look::Shadow, look::Shadow);
}

// The client edge of an edit field: shadow and dark shadow top-left.
void DrawSunken(int x, int y, int w, int h, Fl_Color c) {
    const int t = LinePx();
    Fill(x + 2 * t, y + 2 * t, w - 4 * t, h - 4 * t, Fl::box_color(c));
    DrawFrame(x, y, w, h, look::Shadow, look::Highlight);
    DrawFrame(x + t, y + t, w - 2 * t, h - 2 * t, look::DarkShadow, look::Face);
}

void DrawThinSunken(int x, int y, int w, int h, Fl_Color c) {
    const int t = LinePx();
    Fill(x + t, y + t, w - 2 * t, h - 2 * t, Fl::box_color(c));
    DrawFrame(x, y, w, h, look::Shadow, look::Highlight);
}

void DrawThinRaised(int x, int y, int w, int h, Fl_Color c) {
    const int t = LinePx();
    Fill(x + t, y + t, w - 2 * t, h - 2 * t, Fl::box_color(c));
    DrawFrame(x, y, w, h, look::Highlight, look::Shadow);
}

// FLTK's Xft font names: the first character is the style.
void RegisterFamily(Fl_Font first, const char* family) {
    static const char styles[4] = {' ', 'B', 'I', 'P'};
    static std::map<Fl_Font, std::string> names;  // FLTK keeps the pointers
    for (int style = 0; style < 4; ++style) {
        std::string& name = names[first + style];
        name = std::string(1, styles[style]) + family;
        Fl::set_font(first + style, name.c_str());
    }
}

constexpr Fl_Font ProportionalGothic = FL_FREE_FONT;  // four styles each
constexpr Fl_Font Gothic = FL_FREE_FONT + 4;

}  // namespace

void DrawFrame(int x, int y, int w, int h, Fl_Color topLeft, Fl_Color bottomRight) {
    const int t = std::min({LinePx(), w, h});
    if (w <= 0 || h <= 0) return;
    fl_color(topLeft);
    fl_rectf(x, y, w, t);
    fl_rectf(x, y, t, h);
    fl_color(bottomRight);
    fl_rectf(x, y + h - t, w, t);
    fl_rectf(x + w - t, y, t, h);
}

namespace {

// FLTK's gray ramp as Fl::background(0xD4, 0xD0, 0xC8) makes it: from black
// through the face colour (at FL_GRAY) to white, each channel along its own
// power curve. FLTK shades its boxes and scrollbars from it. Set from these
// numbers, start-up does not fault in the maths library's log and pow, a
// quarter of a megabyte, for 24 colours.
constexpr Fl_Color GrayRamp[FL_NUM_GRAY] = {
    0x00000000, 0x261F1500, 0x39312400, 0x49413200, 0x584E3F00, 0x645B4B00,
    0x70675700, 0x7B726200, 0x867D6D00, 0x90877800, 0x99918300, 0xA29B8D00,
    0xABA49700, 0xB4AEA100, 0xBCB6AB00, 0xC4BFB500, 0xCCC8BE00, 0xD4D0C800,
    0xDCD8D100, 0xE3E0DB00, 0xEAE8E400, 0xF1F0ED00, 0xF8F7F600, 0xFFFFFF00,
};
static_assert(GrayRamp[FL_GRAY - FL_GRAY_RAMP] == look::Face);

}  // namespace

void SetUpLook() {
    static bool done = false;
    if (done) return;
    done = true;
    fl_open_display();
    Fl::scheme("base");
    for (int i = 0; i < FL_NUM_GRAY; ++i) Fl::set_color(fl_gray_ramp(i), GrayRamp[i]);
    Fl::background2(0xFF, 0xFF, 0xFF);
    Fl::foreground(0, 0, 0);
    Fl::set_color(FL_SELECTION_COLOR, look::Selection);
    Fl::visible_focus(1);
    Fl::option(Fl::OPTION_ARROW_FOCUS, false);
    Fl::option(Fl::OPTION_SHOW_TOOLTIPS, false);

    int base = FL_FREE_BOXTYPE;
    auto define = [&](Fl_Boxtype& box, Fl_Box_Draw_F* draw, int d) {
        box = static_cast<Fl_Boxtype>(base++);
        const int edge = d * LinePx();
        Fl::set_boxtype(box, draw, edge, edge, 2 * edge, 2 * edge);
    };
    define(RaisedBox, DrawRaised, 2);
    define(PushedBox, DrawPushed, 2);
    define(SunkenBox, DrawSunken, 2);
    define(ThinSunkenBox, DrawThinSunken, 1);
    define(ThinRaisedBox, DrawThinRaised, 1);
    FL_NORMAL_SIZE = GuiSize();
    Fl::scrollbar_size(Px(16));
}

namespace {
bool facesSetUp = false;
}  // namespace

bool FacesSetUp() { return facesSetUp; }

void SetUpFaces() {
    if (facesSetUp) return;
    facesSetUp = true;
    // The program's faces, and FLTK's own faces mapped onto them, so that
    // FLTK's file chooser and help view show Japanese too. They are looked
    // up once fontconfig is ready (StartFltk loads it meanwhile; looked up
    // sooner, it would be loaded twice over).
    AwaitFonts();
    static const std::string proportional = JapaneseFamily("IPAPGothic", false);
    static const std::string fixed = JapaneseFamily("IPAGothic", true);
    static const std::string screen = " " + fixed, screenBold = "B" + fixed;
    RegisterFamily(ProportionalGothic, proportional.c_str());
    RegisterFamily(Gothic, fixed.c_str());
    RegisterFamily(FL_HELVETICA, proportional.c_str());
    RegisterFamily(FL_TIMES, proportional.c_str());
    RegisterFamily(FL_COURIER, fixed.c_str());
    Fl::set_font(FL_SCREEN, screen.c_str());
    Fl::set_font(FL_SCREEN_BOLD, screenBold.c_str());
}

Fl_Font FontFace(const Font& font) {
    // The faces of the window descriptions, in CP932 like every literal.
    Fl_Font family = font.Name == "ＭＳ ゴシック" ? Gothic : ProportionalGothic;
    return family + (font.Bold ? 1 : 0) + (font.Italic ? 2 : 0);
}

int FontSize(const Font& font) { return Px(font.Height > 0 ? font.Height : 12); }

int GuiSize() { return Px(12); }

Fl_Font GuiFace(bool bold) { return ProportionalGothic + (bold ? 1 : 0); }

void UseFont(Fl_Font face, int size) {
    SetUpFaces();
    fl_font(face, size);
}

int TextWidth(const std::string& utf8) {
    return static_cast<int>(fl_width(utf8.data(), static_cast<int>(utf8.size())) + 0.5);
}

int LineHeight() { return fl_height(); }

void DrawTextAt(const std::string& utf8, int x, int top) {
    if (utf8.empty()) return;
    fl_draw(utf8.data(), static_cast<int>(utf8.size()), x, top + fl_height() - fl_descent());
}

void DrawTextIn(const std::string& utf8, int x, int y, int w, int h, Fl_Align align) {
    if (utf8.empty() || w <= 0 || h <= 0) return;
    int width = TextWidth(utf8);
    int left = (align & FL_ALIGN_LEFT) ? x : x + (w - width) / 2;
    int top = y + (h - fl_height()) / 2;
    fl_push_clip(x, y, w, h);
    DrawTextAt(utf8, left, top);
    fl_pop_clip();
}

void DrawEmbossedTextIn(const std::string& utf8, int x, int y, int w, int h, Fl_Align align) {
    const int t = LinePx();
    fl_color(look::Highlight);
    DrawTextIn(utf8, x + t, y + t, w, h, align);
    fl_color(look::Shadow);
    DrawTextIn(utf8, x, y, w, h, align);
}

void DrawFocusRect(int x, int y, int w, int h, Fl_Color color) {
    if (w <= 0 || h <= 0) return;
    const int t = std::min({LinePx(), w, h});
    fl_color(color);
    for (int i = 0; i < w; i += 2 * t) {
        fl_rectf(x + i, y, std::min(t, w - i), t);
        fl_rectf(x + i, y + h - t, std::min(t, w - i), t);
    }
    for (int j = 0; j < h; j += 2 * t) {
        fl_rectf(x, y + j, t, std::min(t, h - j));
        fl_rectf(x + w - t, y + j, t, std::min(t, h - j));
    }
}

void DrawDownArrow(int x, int y, int w, int h, Fl_Color color) {
    // 7 x 4 units, as the classic drop-down button draws it.
    const int t = LinePx();
    int cx = x + w / 2, cy = y + (h - 4 * t) / 2;
    fl_color(color);
    for (int row = 0; row < 4; ++row) fl_rectf(cx - (3 - row) * t - t / 2, cy + row * t, (7 - 2 * row) * t, t);
}

}  // namespace fw::fltk
