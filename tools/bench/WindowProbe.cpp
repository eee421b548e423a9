// A small X client for the start-up benchmark.
//
//   window_probe start [--settle MS] [--text-pixels N] PROGRAM [ARGS...]
//     Starts PROGRAM and waits for its first top-level window to be mapped
//     (windows under 32 x 32 pixels, Wine's helpers, do not count),
//     then grabs the window's pixels about every millisecond until at least
//     N (default 40) of them are text-dark; lets it draw for MS milliseconds
//     more (default 300), asks the window to close (WM_DELETE_WINDOW) and
//     waits for the program to end. Prints
//     "TEXT_MICROSECONDS MAP_MICROSECONDS PEAK_RSS_KB": from just before the
//     exec to the grab that first saw text and to the MapNotify, and the
//     peak resident set of the process that owns the window (its
//     _NET_WM_PID: under Wine not the process started), read just before
//     the close; of the program started, from wait4(), for a window that
//     names no process.
//   window_probe click [--text-pixels N] WINDOW_ID X Y
//     Clicks at X,Y inside the window (XTEST) and waits for the next
//     top-level window to be mapped and show N text-dark pixels. Prints
//     "TEXT_MICROSECONDS MAP_MICROSECONDS" from the click.
//   window_probe close WINDOW_ID
//     Asks the window to close, as its frame's close box does.
//
// Each top-level window the root's SubstructureNotify reports made is
// watched for its own map, with or without a window manager's frame around
// it (the manager maps the window before the frame). The root should be light (Xvfb -wr): a window shows what lay under
// it until it first draws.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kTimeoutMilliseconds = 20000;
constexpr long long kGrabIntervalMicroseconds = 1000;
// A text-dark pixel has every channel at most this (of 255). Text is black,
// and its antialiased edges lighter; the darkest 3-D shadow is 0x40.
constexpr unsigned kDarkLimit = 0x30;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "window_probe: %s\n", message.c_str());
    std::exit(2);
}

long long NowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

void SleepUntil(long long microseconds) {
    const timespec until{static_cast<time_t>(microseconds / 1000000),
                         static_cast<long>(microseconds % 1000000) * 1000};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

Display* OpenDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fail("cannot open the X display");
    return display;
}

void SendDelete(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

// The next event, or false once the deadline (monotonic microseconds) passed.
bool NextEvent(Display* display, XEvent& event, long long deadline) {
    while (!XPending(display)) {
        const long long left = (deadline - NowMicroseconds()) / 1000;
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

// Wine maps a 1 x 1 window of its own before a program's first window.
bool HelperWindow(Display* display, Window window) {
    XWindowAttributes attributes;
    return !XGetWindowAttributes(display, window, &attributes) || attributes.width < 32 || attributes.height < 32;
}

// Under a window manager the window is mapped inside the manager's frame:
// each top-level window made is watched for its own map, which the root
// does not see; the manager maps it before its frame. On a bare server the
// root sees the map.
Window WaitForTopLevelMap(Display* display, pid_t child) {
    const long long deadline = NowMicroseconds() + kTimeoutMilliseconds * 1000LL;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display) &&
            !event.xcreatewindow.override_redirect)
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        const bool watched = event.xmap.event == event.xmap.window || event.xmap.event == DefaultRootWindow(display);
        if (watched && !HelperWindow(display, event.xmap.window)) return event.xmap.window;
    }
    if (child > 0) kill(child, SIGKILL);
    Fail("no window was mapped");
}

// A grab that fails (the window went away, or reaches off the screen)
// counts as one without text.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Counts the text-dark pixels of a window, grabbed through shared memory:
// a grab costs the X server one copy of the window and the program it
// measures as little of the server's time as it can.
class DarkPixelCounter {
public:
    DarkPixelCounter(Display* display, Window window) : display_(display), window_(window) {
        if (!XShmQueryExtension(display)) Fail("the X server cannot share a window's pixels (MIT-SHM)");
        Attach();
    }
    ~DarkPixelCounter() { Detach(); }
    DarkPixelCounter(const DarkPixelCounter&) = delete;
    DarkPixelCounter& operator=(const DarkPixelCounter&) = delete;

    long Count() {
        const auto previous = XSetErrorHandler(IgnoreError);
        const bool grabbed = XShmGetImage(display_, window_, image_, 0, 0, AllPlanes);
        if (!grabbed) Resized();
        XSetErrorHandler(previous);
        if (!grabbed) return 0;
        long dark = 0;
        for (int y = 0; y < image_->height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image_->data + y * image_->bytes_per_line);
            for (int x = 0; x < image_->width; ++x) dark += IsDark(row[x]);
        }
        return dark;
    }

private:
    // An image of the window's size, shared with the X server.
    void Attach() {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window_, &attributes)) Fail("the window is gone");
        image_ = XShmCreateImage(display_, attributes.visual, attributes.depth, ZPixmap, nullptr, &segment_,
                                 attributes.width, attributes.height);
        if (!image_ || image_->bits_per_pixel != 32) Fail("the window is not of 32-bit pixels");
        segment_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        if (segment_.shmid < 0) Fail("shmget failed");
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        if (!XShmAttach(display_, &segment_)) Fail("XShmAttach failed");
        XSync(display_, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
        limit_ = ChannelLimit(image_->red_mask) | ChannelLimit(image_->green_mask) |
                 ChannelLimit(image_->blue_mask);
    }
    void Detach() {
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
    }
    // A window manager may size the window after it was mapped: a grab of
    // an image larger than the window fails, so the image follows it.
    void Resized() {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            (attributes.width == image_->width && attributes.height == image_->height))
            return;
        Detach();
        Attach();
    }

    // Within each channel's mask, the values up to kDarkLimit.
    static uint32_t ChannelLimit(unsigned long mask) {
        const int shift = std::countr_zero(mask);
        const unsigned long maximum = mask >> shift;
        return static_cast<uint32_t>((kDarkLimit * maximum / 255) << shift);
    }
    bool IsDark(uint32_t pixel) const {
        const auto within = [&](unsigned long mask) { return (pixel & mask) <= (limit_ & mask); };
        return within(image_->red_mask) && within(image_->green_mask) && within(image_->blue_mask);
    }

    Display* display_;
    Window window_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    uint32_t limit_ = 0;
};

// Grabs the window every kGrabIntervalMicroseconds until enough of its
// pixels are dark; the time the deciding grab returned.
long long WaitForText(Display* display, Window window, long textPixels, pid_t child) {
    DarkPixelCounter counter(display, window);
    const long long deadline = NowMicroseconds() + kTimeoutMilliseconds * 1000LL;
    for (long long grab = NowMicroseconds(); grab < deadline; grab += kGrabIntervalMicroseconds) {
        const bool text = counter.Count() >= textPixels;
        const long long now = NowMicroseconds();
        if (text) return now;
        if (grab + kGrabIntervalMicroseconds < now) grab = now - kGrabIntervalMicroseconds;
        SleepUntil(grab + kGrabIntervalMicroseconds);
    }
    if (child > 0) kill(child, SIGKILL);
    Fail("the window showed no text");
}

// The process a window names as its owner (_NET_WM_PID), 0 if none.
pid_t WindowOwner(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    pid_t owner = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        owner = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return owner;
}

// A running process's peak resident set (VmHWM) in kilobytes, 0 if unknown.
long PeakResidentKilobytes(pid_t process) {
    const std::string path = "/proc/" + std::to_string(process) + "/status";
    FILE* status = std::fopen(path.c_str(), "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes;
}

// Waits for the child to end; SIGKILL after the timeout.
rusage WaitForExit(pid_t child) {
    rusage usage{};
    int status = 0;
    for (int waited = 0; wait4(child, &status, WNOHANG, &usage) == 0; waited += 10) {
        if (waited >= kTimeoutMilliseconds) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            Fail("the program did not end after its window was closed");
        }
        usleep(10000);
    }
    return usage;
}

int Start(int argc, char** argv) {
    int settleMilliseconds = 300;
    long textPixels = 40;
    int first = 2;
    for (; first + 1 < argc; first += 2) {
        if (std::strcmp(argv[first], "--settle") == 0)
            settleMilliseconds = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--text-pixels") == 0)
            textPixels = std::atol(argv[first + 1]);
        else
            break;
    }
    if (first >= argc) Fail("no program to start");

    Display* display = OpenDisplay();
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const long long started = NowMicroseconds();
    const pid_t child = fork();
    if (child < 0) Fail("fork failed");
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("window_probe: exec");
        _exit(127);
    }
    const Window window = WaitForTopLevelMap(display, child);
    const long long mapped = NowMicroseconds();
    const long long text = WaitForText(display, window, textPixels, child);

    usleep(static_cast<useconds_t>(settleMilliseconds) * 1000);
    const pid_t owner = WindowOwner(display, window);
    const long ownerPeak = owner > 0 ? PeakResidentKilobytes(owner) : 0;
    SendDelete(display, window);
    const rusage usage = WaitForExit(child);
    XCloseDisplay(display);
    std::printf("%lld %lld %ld\n", text - started, mapped - started, ownerPeak > 0 ? ownerPeak : usage.ru_maxrss);
    return 0;
}

int Click(int argc, char** argv) {
    long textPixels = 40;
    int first = 2;
    if (first + 1 < argc && std::strcmp(argv[first], "--text-pixels") == 0) {
        textPixels = std::atol(argv[first + 1]);
        first += 2;
    }
    if (argc != first + 3) Fail("click needs a window and a point in it");
    Display* display = OpenDisplay();
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) Fail("the X server has no XTEST");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, static_cast<Window>(std::strtoul(argv[first], nullptr, 0)), root,
                          std::atoi(argv[first + 1]), std::atoi(argv[first + 2]), &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    const long long clicked = NowMicroseconds();
    const Window window = WaitForTopLevelMap(display, 0);
    const long long mapped = NowMicroseconds();
    const long long text = WaitForText(display, window, textPixels, 0);
    XCloseDisplay(display);
    std::printf("%lld %lld\n", text - clicked, mapped - clicked);
    return 0;
}

int Close(const char* windowId) {
    Display* display = OpenDisplay();
    SendDelete(display, static_cast<Window>(std::strtoul(windowId, nullptr, 0)));
    XCloseDisplay(display);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "start") == 0) return Start(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "click") == 0) return Click(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(argv[2]);
    std::fprintf(stderr, "usage: window_probe start [--settle MS] [--text-pixels N] PROGRAM [ARGS...]\n"
                         "       window_probe click [--text-pixels N] WINDOW_ID X Y\n"
                         "       window_probe close WINDOW_ID\n");
    return 2;
}
