// What Windows itself knows of the top-level window titled TITLE, for the
// Wine driver:
//   window_facts.exe box TITLE    its outer box, "X Y WIDTH HEIGHT"
//                                 (GetWindowRect)
//   window_facts.exe texts TITLE  the class and the text of every child
//                                 window, one "CLASS<TAB>TEXT" line each
//                                 (a line break in a text as "\n"): what
//                                 a screen reader takes for their names
// Output is UTF-8; the exit status is 1 when no such window exists.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

void Print(const std::string& line) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::wstring Escaped(std::wstring text) {
    for (std::size_t at = 0; (at = text.find_first_of(L"\r\n", at)) != std::wstring::npos;)
        text.replace(at, 1, text[at] == L'\n' ? L"\\n" : L"");
    return text;
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    Print(Utf8(std::wstring(className) + L"\t" + Escaped(text)) + "\n");
    return TRUE;
}

void PrintBox(HWND window) {
    RECT box{};
    GetWindowRect(window, &box);
    Print(std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right - box.left) + " " +
          std::to_string(box.bottom - box.top) + "\n");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    std::wstring fact = argv[1];
    HWND top = FindWindowW(nullptr, argv[2]);
    if (!top) return 1;
    if (fact == L"box") {
        PrintBox(top);
    } else if (fact == L"texts") {
        EnumChildWindows(top, PrintChild, 0);
    } else {
        return 2;
    }
    return 0;
}
