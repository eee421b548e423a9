// A drag and drop source for the real-window tests, as a file manager is
// one: drops TEXT, offered as text/uri-list (and text/plain), on the middle
// of window WID through XDND version 5, and hands the text over when the
// target asks for it.
//   xdnd_drop WID TEXT
// Exit status 0 when the target took the drop and said it is finished, 1
// when it refused it, 2 when it did not answer in time or on misuse.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr long kVersion = 5;
constexpr auto kAnswerWait = std::chrono::seconds(10);

Display* display;
Window source;

Atom A(const char* name) { return XInternAtom(display, name, False); }

void Send(Window target, const char* message, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = A(message);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

// Hands the dropped text over to a target that asks for it.
void AnswerRequest(const XSelectionRequestEvent& request, const std::string& text) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = request.property;
    if (request.target == A("text/uri-list") || request.target == A("text/plain") ||
        request.target == A("UTF8_STRING") || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    } else {
        reply.xselection.property = 0;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// Waits for the client message named message to the source, answering
// selection requests meanwhile; false when the time is up.
bool Await(const char* message, const std::string& text, XClientMessageEvent& got) {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest) AnswerRequest(event.xselectionrequest, text);
            if (event.type == ClientMessage && event.xclient.message_type == A(message)) {
                got = event.xclient;
                return true;
            }
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 100);
    }
    return false;
}

// The XDND version the target's XdndAware gives; 0 when it has none.
long TargetVersion(Window target) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long version = 0;
    if (XGetWindowProperty(display, target, A("XdndAware"), 0, 1, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        version = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return version;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: xdnd_drop WID TEXT\n", stderr);
        return 2;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const std::string text = argv[2];
    display = XOpenDisplay(nullptr);
    if (!display) return 2;
    source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, A("XdndSelection"), source, CurrentTime);

    XWindowAttributes attributes;
    Window child;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display, target, &attributes)) return 2;
    XTranslateCoordinates(display, target, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                          &x, &y, &child);

    Send(target, "XdndEnter", kVersion << 24, static_cast<long>(A("text/uri-list")),
         static_cast<long>(A("text/plain")), 0);
    Send(target, "XdndPosition", 0, (x << 16) | y, CurrentTime, static_cast<long>(A("XdndActionCopy")));
    XClientMessageEvent answer{};
    if (!Await("XdndStatus", text, answer)) return 2;
    if (!(answer.data.l[1] & 1)) {
        Send(target, "XdndLeave", 0, 0, 0, 0);
        std::fputs("xdnd_drop: the target refused the drop\n", stderr);
        return 1;
    }
    Send(target, "XdndDrop", 0, CurrentTime, 0, 0);
    if (!Await("XdndFinished", text, answer)) return 2;
    // Only a target of version 5 says in its finish whether it took the drop.
    const bool taken = TargetVersion(target) < 5 || (answer.data.l[1] & 1);
    XCloseDisplay(display);
    if (taken) return 0;
    std::fputs("xdnd_drop: the target did not take what was dropped\n", stderr);
    return 1;
}
