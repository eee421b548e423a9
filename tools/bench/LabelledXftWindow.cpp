// The least X client the start-up benchmark compares with: it opens the
// display, maps a window of the main window's size and, at its first
// Expose, draws one Japanese label with Xft in the editor's face
// (IPAPGothic, 12 pixels). No toolkit, no input method: what any program
// showing that text has to do.
#include <X11/Xft/Xft.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace {

// UTF-8 bytes: this file is compiled with CP932 literals.
const char kLabel[] =
    "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE8\xAA\xAD\xE3\x81\xBF\xE8\xBE\xBC\xE3\x81\xBF";  // ファイル読み込み

// The face's pixel size, and the baseline's place: as the FLTK floor's
// label, centred in its 120 x 24 box at (16, 272).
constexpr int kPixelSize = 12;
constexpr int kLeft = 16;
constexpr int kBaseline = 272 + 17;

void DrawLabel(Display* display, Window window, XftFont*& font) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    if (!font) font = XftFontOpen(display, screen, XFT_FAMILY, XftTypeString, "IPAPGothic", XFT_PIXEL_SIZE,
                                  XftTypeDouble, double{kPixelSize}, nullptr);
    XftDraw* draw = XftDrawCreate(display, window, visual, colormap);
    XftColor black;
    const XRenderColor opaqueBlack{0, 0, 0, 0xffff};
    XftColorAllocValue(display, visual, colormap, &opaqueBlack, &black);
    XftDrawStringUtf8(draw, &black, font, kLeft, kBaseline, reinterpret_cast<const FcChar8*>(kLabel),
                      sizeof kLabel - 1);
    XftColorFree(display, visual, colormap, &black);
    XftDrawDestroy(draw);
    XFlush(display);
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("labelled_xft_window: cannot open the X display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 553, 395, 0,
                                              BlackPixel(display, screen), 0xc0c0c0);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    // As every toolkit's window does, it names its process.
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);

    XftFont* font = nullptr;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) DrawLabel(display, window, font);
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) break;
    }
    if (font) XftFontClose(display, font);
    XCloseDisplay(display);
    return 0;
}
