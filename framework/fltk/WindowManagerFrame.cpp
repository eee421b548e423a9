/*
 * Finds out how wide a window manager's frame is on each side of a window, and keeps one result
 * per border kind. ReadFrame asks for the reported property first and measures the window tree
 * only when that gives nothing. It stores nothing itself: its caller passes the result to
 * RememberFrame, from which ExpectedFrame later answers.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/WindowManagerFrame.h"

#include <FL/Fl_Window.H>
#include <X11/Xatom.h>

#include <map>

#include "framework/fltk/KeyboardFocus.h"

namespace fw::fltk {

namespace {

std::map<FormBorder, FrameExtents>& Remembered() {
    static std::map<FormBorder, FrameExtents> frames;
    return frames;
}

std::optional<FrameExtents> ReportedFrame(Window xid) {
    Atom atom = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fl_display, xid, atom, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    std::optional<FrameExtents> frame;
    // A missing property also returns Success, with no type and no items, so the type, format and
    // count are checked before the data is read as four numbers.
    if (data && type == XA_CARDINAL && format == 32 && count == 4) {
        const long* edges = reinterpret_cast<const long*>(data);  // format 32 comes as longs
        frame = FrameExtents{static_cast<int>(edges[0]), static_cast<int>(edges[1]), static_cast<int>(edges[2]),
                             static_cast<int>(edges[3])};
    }
    if (data) XFree(data);
    return frame;
}

// The window's top-level ancestor: itself when nobody reparented it.
Window TopLevel(Window xid) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    // A manager may nest the window in several of its own, so the walk goes on until the parent is
    // the root.
    for (Window current = xid;;) {
        if (!XQueryTree(fl_display, current, &root, &parent, &children, &count)) return current;
        // Xlib allocates the list of children at each step, and it must be freed though only the
        // parent is used.
        if (children) XFree(children);
        if (parent == root || parent == 0) return current;
        current = parent;
    }
}

std::optional<FrameExtents> FrameFromPosition(Window xid) {
    Window frame = TopLevel(xid);
    // A window nobody reparented has no frame to measure.
    if (frame == xid) return std::nullopt;
    Window root = 0, child = 0;
    int x = 0, y = 0, left = 0, top = 0;
    unsigned int width = 0, height = 0, frameWidth = 0, frameHeight = 0, border = 0, frameBorder = 0, depth = 0;
    if (!XGetGeometry(fl_display, xid, &root, &x, &y, &width, &height, &border, &depth) ||
        !XGetGeometry(fl_display, frame, &root, &x, &y, &frameWidth, &frameHeight, &frameBorder, &depth) ||
        !XTranslateCoordinates(fl_display, xid, frame, 0, 0, &left, &top, &child))
        return std::nullopt;
    // The frame's own X border counts as frame too.
    int outerWidth = static_cast<int>(frameWidth + 2 * frameBorder), outerHeight = static_cast<int>(frameHeight + 2 * frameBorder);
    left += static_cast<int>(frameBorder);
    top += static_cast<int>(frameBorder);
    // For example, a 400x300 window at (4, 24) in a 408x328 frame with a border of 1 has an outer
    // size of 410x330, left 5 and top 25, which leaves 5 at the right and 5 at the bottom.
    FrameExtents extents{left, outerWidth - static_cast<int>(width) - left, top,
                         outerHeight - static_cast<int>(height) - top};
    // A frame the manager has only begun to build (still smaller than the
    // window it holds) tells nothing yet.
    if (extents.Left < 0 || extents.Right < 0 || extents.Top < 0 || extents.Bottom < 0) return std::nullopt;
    return extents;
}

}  // namespace

std::optional<FrameExtents> ReadFrame(Fl_Window* window) {
    // The window must be shown before its X id can be used in the queries below.
    if (!fl_display || !window || !window->shown() || !WindowManagerRunning()) return std::nullopt;
    Window xid = fl_xid(window);
    if (std::optional<FrameExtents> reported = ReportedFrame(xid)) return reported;
    return FrameFromPosition(xid);
}

FrameExtents ExpectedFrame(FormBorder border) {
    if (!WindowManagerRunning()) return {};
    auto found = Remembered().find(border);
    // Looked up with find, so that asking about a kind not yet remembered adds no entry.
    return found == Remembered().end() ? FrameExtents{} : found->second;
}

void RememberFrame(FormBorder border, const FrameExtents& frame) { Remembered()[border] = frame; }

}  // namespace fw::fltk
