// The start-up floor: an empty FLTK window of the main window's size. It
// does what every FLTK program does before its first window appears, and
// nothing more.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

int main() {
    Fl_Window window(553, 395);
    window.end();
    window.show();
    return Fl::run();
}
