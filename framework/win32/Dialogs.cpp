#include "framework/win32/Dialogs.h"

#include "framework/win32/WindowsApi.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/win32/FormPeer.h"
#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

// The window a box belongs to: our active window, else the main window.
HWND BoxOwner() {
    if (HWND active = GetActiveWindow(); FormPeer::OfWindow(active)) return active;
    if (Form* main = App().MainForm())
        if (auto* peer = dynamic_cast<FormPeer*>(main->Peer()); peer && IsWindowVisible(peer->Handle()))
            return peer->Handle();
    return nullptr;
}

UINT IconFlag(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Question: return MB_ICONQUESTION;
    case MessageIcon::Error: return MB_ICONERROR;
    case MessageIcon::None: break;
    }
    return 0;
}

}  // namespace

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon, MessageButtons buttons) {
    HWND owner = BoxOwner();
    UINT flags = IconFlag(icon) | (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK);
    if (!owner) flags |= MB_TASKMODAL | MB_SETFOREGROUND;
    const int answer = MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), flags);
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return answer == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

bool RunOpenDialog(OpenDialog& dialog) {
    // "description|pattern|..." as the dialog's pairs of NUL-ended strings.
    std::wstring filter = Wide(dialog.Filter);
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    filter.append(2, L'\0');
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring start = Wide(dialog.FileName);
    start.copy(name.data(), std::min(start.size(), name.size() - 1));

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = BoxOwner();
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = name.data();
    request.nMaxFile = static_cast<DWORD>(name.size());
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&request)) return false;
    std::optional<String> chosen = NarrowExactly(name.data());
    if (!chosen) {
        RunMessageBox("このファイル名は使えません。", App().Title(), MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    dialog.FileName = *chosen;
    return true;
}

namespace {

std::wstring DocumentName(const String& helpFile) {
    std::wstring name = Wide(helpFile);
    name = name.substr(name.find_last_of(L"\\/:") + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return name + L".html";
}

bool HasAnchor(const std::wstring& path, const std::string& anchor) {
    std::ifstream in(path.c_str(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("name=\"" + anchor + "\"") != std::string::npos ||
           text.find("id=\"" + anchor + "\"") != std::string::npos;
}

// file:///C:/dir/name.html with the characters a URL cannot hold escaped.
std::wstring FileUrl(const std::wstring& path) {
    std::vector<wchar_t> url(3 * path.size() + 64);
    DWORD length = static_cast<DWORD>(url.size());
    if (FAILED(UrlCreateFromPathW(path.c_str(), url.data(), &length, 0))) return L"file:///" + path;
    return std::wstring(url.data(), length);
}

// Opens url with the program that opens .html files, so the anchor is kept
// (opening a file URL through its association drops it); else through the
// URL's own association.
bool OpenInBrowser(HWND owner, const std::wstring& url) {
    std::vector<wchar_t> browser(MAX_PATH * 4);
    DWORD length = static_cast<DWORD>(browser.size());
    if (SUCCEEDED(AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L".html", L"open", browser.data(),
                                    &length))) {
        const std::wstring argument = L"\"" + url + L"\"";
        if (reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", browser.data(), argument.c_str(), nullptr,
                                                    SW_SHOWNORMAL)) > 32)
            return true;
    }
    return reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) >
           32;
}

}  // namespace

void ShowHelpDocument(const String& helpFile, int context) {
    const std::wstring name = DocumentName(helpFile);
    const std::wstring path = ModuleDirectory() + L"\\" + name;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        RunMessageBox("ヘルプ ファイル " + Narrow(name) + " が見つかりません。", "ヘルプ", MessageIcon::Error,
                      MessageButtons::Ok);
        return;
    }
    const std::string anchor = "context" + std::to_string(context);
    std::wstring url = FileUrl(path);
    if (HasAnchor(path, anchor)) url += L"#" + Wide(anchor);
    if (!OpenInBrowser(BoxOwner(), url))
        RunMessageBox("ヘルプ ファイル " + Narrow(name) + " を開けません。", "ヘルプ", MessageIcon::Error,
                      MessageButtons::Ok);
}

}  // namespace fw::win32
