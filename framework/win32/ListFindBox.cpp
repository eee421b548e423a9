/*
 * Runs a small search window with one text field and one button. The constructor creates the
 * window hidden, Open and Close show and hide it, and the destructor destroys it, so typed text
 * lasts from one opening to the next. Keys reach it through TakeMessage, which the message loop
 * must call before dispatching and which looks up the box in a shared set of live ones. Button
 * clicks and the title bar's close box arrive through Procedure. Both routes end in FindNext or
 * Close, which run the callbacks given at construction.
 */
#include "framework/win32/ListFindBox.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/win32/Fonts.h"
#include "framework/win32/WinText.h"
#include "framework/base/Translation.h"

namespace fw::win32 {

namespace {

constexpr wchar_t FindBoxClass[] = L"VoktaFindBox";
constexpr int Margin = 8;
constexpr int FieldWidth = 110;  // the box fits below the list, inside its group
constexpr int ButtonWidth = 72;
constexpr int RowHeight = 23;
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

std::set<ListFindBox*>& Boxes() {
    static std::set<ListFindBox*> boxes;
    return boxes;
}

// The procedure is passed in because it is a private member of ListFindBox, which this function
// cannot name.
void RegisterClassOnce(WNDPROC procedure) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour here as its index plus one, which keeps index 0 apart from a
    // null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = FindBoxClass;
    RegisterClassExW(&windowClass);
}

// A control of the box at x units from its left, width units wide.
HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD exStyle, int x,
           int width, HFONT font, const Scale& scale) {
    const Rect box = scale.Pixels(Rect{x, Margin, width, RowHeight});
    HWND child = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, box.Left,
                                 box.Top, box.Width, box.Height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

}  // namespace

ListFindBox::ListFindBox(HWND owner, const Font& font, const Scale& scale,
                         std::function<void(const String&)> findNext, std::function<void()> closed)
    : findNext_(std::move(findNext)), closed_(std::move(closed)) {
    RegisterClassOnce(Procedure);
    // In units the inside is 8 + 110 + 6 + 72 + 8 = 204 wide and 8 + 23 + 8 = 39 high.
    // AdjustWindowRectEx then adds the frame, so it needs the same styles as the window.
    const Size client = scale.Pixels(Size{Margin + FieldWidth + 6 + ButtonWidth + Margin, Margin + RowHeight + Margin});
    RECT outer{0, 0, client.Width, client.Height};
    AdjustWindowRectEx(&outer, Style, FALSE, ExStyle);
    window_ = CreateWindowExW(ExStyle, FindBoxClass, Wide(Translate("検索")).c_str(), Style, 0, 0,
                              outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Without a window the box stays out of the set, and Open and Close do nothing.
    if (!window_) return;
    // Messages sent while the window was being created found no pointer here, and Procedure left
    // them to DefWindowProcW.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    HFONT shown = FontFor(font, scale);
    field_ = Child(window_, L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, Margin, FieldWidth, shown, scale);
    button_ = Child(window_, L"BUTTON", Wide(Translate("次を検索")).c_str(), BS_DEFPUSHBUTTON, 0, Margin + FieldWidth + 6,
                    ButtonWidth, shown, scale);
    Boxes().insert(this);
}

ListFindBox::~ListFindBox() {
    Boxes().erase(this);
    // An owned window is destroyed along with its owner, so the handle may already be dead.
    // Clearing the pointer first keeps the messages of DestroyWindow away from this object.
    if (window_ && IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ListFindBox::Open(int x, int y) {
    if (!window_) return;
    if (!placed_) {
        RECT box{};
        GetWindowRect(window_, &box);
        const int width = box.right - box.left, height = box.bottom - box.top;
        // The inner max keeps the upper bound from falling below 0, as std::clamp requires. On a
        // screen 1920 wide, a box 220 wide asked for at 1800 goes to 1700.
        const int left = std::clamp(x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - width));
        const int top = std::clamp(y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - height));
        SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        placed_ = true;
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(field_);
    SendMessageW(field_, EM_SETSEL, 0, -1);  // the whole text selected, to type over
}

void ListFindBox::Close() {
    // A hidden box returns here, so closed_ runs once for each time the box was shown.
    if (!window_ || !IsWindowVisible(window_)) return;
    ShowWindow(window_, SW_HIDE);
    if (closed_) closed_();
}

void ListFindBox::FindNext() {
    // An empty field still replaces the last text, but starts no search.
    lastText_ = Narrow(WindowText(field_));
    if (!lastText_.empty()) findNext_(lastText_);
}

bool ListFindBox::Holds(HWND window) const {
    return window_ && IsWindowVisible(window_) && (window == window_ || IsChild(window_, window));
}

bool ListFindBox::TakeMessage(MSG& message) {
    for (ListFindBox* box : Boxes()) {
        if (!box->Holds(message.hwnd)) continue;
        if (message.message == WM_KEYDOWN) {
            switch (message.wParam) {
            case VK_RETURN:
            case VK_F3:
                box->FindNext();
                return true;
            case VK_ESCAPE:
                box->Close();
                return true;
            default:
                break;
            }
        }
        // A nonzero result means the message has been handled, dispatching included, so the caller
        // must not dispatch it again.
        return IsDialogMessageW(box->window_, &message) != 0;
    }
    return false;
}

LRESULT CALLBACK ListFindBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<ListFindBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (box) {
        // DefWindowProcW would destroy the window on WM_CLOSE; returning 0 keeps it for the next
        // Open.
        if (message == WM_CLOSE) {  // the close box, Alt+F4
            box->Close();
            return 0;
        }
        if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == box->button_ && HIWORD(wParam) == BN_CLICKED) {
            box->FindNext();
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace fw::win32
