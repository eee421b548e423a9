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

UINT ButtonFlags(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return MB_OK;
    case MessageButtons::YesNo: return MB_YESNO;
    case MessageButtons::YesNoDefaultNo: return MB_YESNO | MB_DEFBUTTON2;
    }
    return MB_OK;
}

}  // namespace

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon, MessageButtons buttons) {
    HWND owner = BoxOwner();
    UINT flags = IconFlag(icon) | ButtonFlags(buttons);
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
    // A character CP932 cannot hold becomes "?", which no file name has: the
    // load then fails with the ordinary open message.
    dialog.FileName = Narrow(name.data());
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

// The default browser's command for web addresses, such as
// "C:\...\browser.exe" -url "%1". ASSOCF_IS_PROTOCOL (0x1000) asks for the
// user's own choice of browser; Windows before 8 knows it not.
std::wstring BrowserCommand() {
    for (ASSOCF flags : {static_cast<ASSOCF>(0x1000 | ASSOCF_NOTRUNCATE), static_cast<ASSOCF>(ASSOCF_NOTRUNCATE)}) {
        std::vector<wchar_t> command(4096);
        DWORD length = static_cast<DWORD>(command.size());
        if (SUCCEEDED(AssocQueryStringW(flags, ASSOCSTR_COMMAND, L"http", L"open", command.data(), &length)))
            return command.data();
    }
    return {};
}

// Runs command with url in place of its %1 (or after it, when it has none).
bool RunWithUrl(HWND owner, const std::wstring& command, const std::wstring& url) {
    std::size_t programEnd;
    std::wstring program;
    if (!command.empty() && command[0] == L'"') {
        programEnd = command.find(L'"', 1);
        if (programEnd == std::wstring::npos) return false;
        program = command.substr(1, programEnd - 1);
        ++programEnd;
    } else {
        programEnd = std::min(command.find(L' '), command.size());
        program = command.substr(0, programEnd);
    }
    std::wstring parameters = command.substr(programEnd);
    bool placed = false;
    for (const wchar_t* marker : {L"%1", L"%L", L"%l"})
        for (std::size_t at = parameters.find(marker); at != std::wstring::npos;
             at = parameters.find(marker, at + url.size())) {
            parameters.replace(at, 2, url);
            placed = true;
        }
    if (!placed) parameters += L" \"" + url + L"\"";
    return reinterpret_cast<INT_PTR>(
               ShellExecuteW(owner, L"open", program.c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL)) > 32;
}

// The browser's own command for web addresses keeps the anchor, which
// opening a file URL through the association of .html files drops.
bool OpenInBrowser(HWND owner, const std::wstring& url) {
    const std::wstring command = BrowserCommand();
    if (!command.empty() && RunWithUrl(owner, command, url)) return true;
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
