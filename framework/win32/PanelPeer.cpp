/*
 * Paints a panel's background and bevels by hand. A model change only invalidates the window; the
 * bevels are read from the model at paint time.
 */
#include "framework/win32/PanelPeer.h"

namespace fw::win32 {

namespace {

// The two bevels set separate flags: raised outside with lowered inside gives BDR_RAISEDOUTER |
// BDR_SUNKENINNER. With neither bevel raised or lowered the result is 0, and Message draws no
// edge.
UINT EdgeOf(Bevel outer, Bevel inner) {
    UINT edge = 0;
    if (outer == Bevel::Raised) edge |= BDR_RAISEDOUTER;
    if (outer == Bevel::Lowered) edge |= BDR_SUNKENOUTER;
    if (inner == Bevel::Raised) edge |= BDR_RAISEDINNER;
    if (inner == Bevel::Lowered) edge |= BDR_SUNKENINNER;
    return edge;
}

}  // namespace

PanelPeer::PanelPeer(Panel& panel, FormPeer& form) : ControlPeerBase(panel, form), panel_(panel) {
    Create({SurfaceClass(), 0, 0});
}

LRESULT PanelPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return Original(message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (UINT edge = EdgeOf(panel_.BevelOuter(), panel_.BevelInner())) DrawEdge(dc, &r, edge, BF_RECT);
    EndPaint(Handle(), &paint);
    return 0;
}

}  // namespace fw::win32
