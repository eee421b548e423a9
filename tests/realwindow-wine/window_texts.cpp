// Prints the class and the text of every child window of the top-level
// window titled TITLE, one "CLASS<TAB>TEXT" line each in UTF-8 (a line
// break in a text as "\n"): what a screen reader takes for their names.
// With --foreground, the same line of the window Windows has in the
// foreground, the one the user works in.
//   window_texts.exe TITLE
//   window_texts.exe --foreground
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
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
    std::string line = Utf8(std::wstring(className) + L"\t" + Escaped(text)) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    if (std::wstring(argv[1]) == L"--foreground") {
        HWND foreground = GetForegroundWindow();
        return foreground && PrintChild(foreground, 0) ? 0 : 1;
    }
    HWND top = FindWindowW(nullptr, argv[1]);
    if (!top) return 1;
    EnumChildWindows(top, PrintChild, 0);
    return 0;
}
