// The start-up floor of a window with Japanese text: the empty window with
// two labels in the editor's faces (IPAPGothic, bold 15 and plain 12
// pixels), measured before the window is shown, as laying out any text
// needs. What it adds to the empty window is the cost of the fonts.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

namespace {

// UTF-8 bytes: this file is compiled with CP932 literals.
const char kHeading[] = "\xE6\xAD\xA6\xE5\xB0\x86\xE5\x90\x8D";  // 武将名
const char kButton[] =
    "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF";  // ファイル読み込み

void Measure(Fl_Box& label) {
    int width = 0, height = 0;
    label.measure_label(width, height);
    label.size(width, height);
}

}  // namespace

int main() {
    Fl::set_font(FL_HELVETICA, " IPAPGothic");
    Fl::set_font(FL_HELVETICA_BOLD, "BIPAPGothic");
    Fl_Window window(553, 395);
    Fl_Box heading(16, 8, 0, 0, kHeading);
    heading.labelfont(FL_HELVETICA_BOLD);
    heading.labelsize(15);
    Fl_Box button(16, 272, 0, 0, kButton);
    button.labelfont(FL_HELVETICA);
    button.labelsize(12);
    window.end();
    Measure(heading);
    Measure(button);
    window.show();
    return Fl::run();
}
