// A small X client for the start-up benchmark.
//
//   window_probe start [--settle MS] PROGRAM [ARGS...]
//     Starts PROGRAM and waits for its first top-level window to be mapped;
//     lets it draw for MS milliseconds (default 300), asks the window to
//     close (WM_DELETE_WINDOW) and waits for the program to end. Prints
//     "MAP_MICROSECONDS PEAK_RSS_KB": from just before the exec to the
//     MapNotify, and the program's peak resident set from wait4().
//   window_probe close WINDOW_ID
//     Asks the window to close, as its frame's close box does.
//
// Without a window manager (a private Xvfb) a top-level window is a child
// of the root window, so SubstructureNotify on the root reports its map.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kTimeoutMilliseconds = 20000;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "window_probe: %s\n", message.c_str());
    std::exit(2);
}

long long NowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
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

Window WaitForTopLevelMap(Display* display, pid_t child) {
    const long long deadline = NowMicroseconds() + kTimeoutMilliseconds * 1000LL;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
            !event.xmap.override_redirect)
            return event.xmap.window;
    }
    kill(child, SIGKILL);
    Fail("no window was mapped");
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
    int first = 2;
    if (first + 1 < argc && std::strcmp(argv[first], "--settle") == 0) {
        settleMilliseconds = std::atoi(argv[first + 1]);
        first += 2;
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

    usleep(static_cast<useconds_t>(settleMilliseconds) * 1000);
    SendDelete(display, window);
    const rusage usage = WaitForExit(child);
    XCloseDisplay(display);
    std::printf("%lld %ld\n", mapped - started, usage.ru_maxrss);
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
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(argv[2]);
    std::fprintf(stderr, "usage: window_probe start [--settle MS] PROGRAM [ARGS...]\n"
                         "       window_probe close WINDOW_ID\n");
    return 2;
}
