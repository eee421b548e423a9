// The start-up floor: a window of the main window's size showing one
// Japanese label in the editor's face (IPAPGothic, 12 pixels). Nothing is
// laid out before the window is shown: the font loads at the label's first
// draw, as any window's must.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

namespace {

// UTF-8 bytes: this file is compiled with CP932 literals.
const char kLabel[] =
    "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF";  // ファイル読み込み

}  // namespace

int main() {
    Fl::set_font(FL_HELVETICA, " IPAPGothic");
    Fl_Window window(553, 395);
    Fl_Box label(16, 272, 120, 24, kLabel);
    label.labelsize(12);
    window.end();
    window.show();
    return Fl::run();
}
