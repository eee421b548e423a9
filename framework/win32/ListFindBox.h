#pragma once
// The find box of a drop-down list: a small window owned by the list's form,
// with an EDIT field (the system's input method works there) and 次を検索.
// Enter, F3 or the button asks for the next item containing the text;
// Escape or the close box closes it. It stays above its owner without
// blocking it.
#include "framework/win32/WindowsApi.h"

#include <functional>

#include "framework/base/Font.h"
#include "framework/ui/Scale.h"

namespace fw::win32 {

class ListFindBox {
public:
    // findNext gets the text in CP932; closed runs after the box closed.
    // The box is laid out in units, shown at scale.
    ListFindBox(HWND owner, const Font& font, const Scale& scale, std::function<void(const String&)> findNext,
                std::function<void()> closed);
    ~ListFindBox();
    ListFindBox(const ListFindBox&) = delete;
    ListFindBox& operator=(const ListFindBox&) = delete;

    // Shows the box at (x, y) of the screen, the first time, with its text
    // selected and the keyboard in its field.
    void Open(int x, int y);
    void Close();
    // The text last asked for; "" before the first search.
    const String& LastText() const { return lastText_; }
    void FindNext();

    // Takes the keys of an open find box's window before the message loop
    // dispatches them: Enter, F3, Escape, and Tab between its two controls.
    static bool TakeMessage(MSG& message);

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    bool Holds(HWND window) const;

    std::function<void(const String&)> findNext_;
    std::function<void()> closed_;
    HWND window_ = nullptr;
    HWND field_ = nullptr;
    HWND button_ = nullptr;
    bool placed_ = false;
    String lastText_;
};

}  // namespace fw::win32
