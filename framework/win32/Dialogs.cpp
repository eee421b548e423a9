#include "framework/win32/Dialogs.h"

#include "framework/win32/WindowsApi.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "framework/system/SystemPath.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/HelpDocument.h"
#include "framework/win32/FormPeer.h"
#include "framework/win32/SystemLibrary.h"
#include "framework/win32/WinText.h"
#include "framework/base/Translation.h"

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

    using OpenFileName = decltype(&GetOpenFileNameW);
    const auto openFileName = SystemFunctionAs<OpenFileName>(L"comdlg32.dll", "GetOpenFileNameW");
    if (!openFileName) return false;
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = BoxOwner();
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = name.data();
    request.nMaxFile = static_cast<DWORD>(name.size());
    const std::wstring folder = Wide(dialog.InitialDir);
    if (!folder.empty()) request.lpstrInitialDir = folder.c_str();
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!openFileName(&request)) return false;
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

std::string FileText(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// file:///C:/dir/name.html with the characters a URL cannot hold escaped:
// the form Windows' browsers and Wine's bridge to the Linux browser both
// open (the bridge maps it to the Linux file, as long as it has no anchor).
std::wstring FileUrl(const std::wstring& path) {
    using CreateUrl = decltype(&UrlCreateFromPathW);
    const auto createUrl = SystemFunctionAs<CreateUrl>(L"shlwapi.dll", "UrlCreateFromPathW");
    std::vector<wchar_t> url(3 * path.size() + 64);
    DWORD length = static_cast<DWORD>(url.size());
    if (!createUrl || FAILED(createUrl(path.c_str(), url.data(), &length, 0))) return L"file:///" + path;
    return std::wstring(url.data(), length);
}

// The default browser's command for web addresses, such as
// "C:\...\browser.exe" -url "%1". ASSOCF_IS_PROTOCOL (0x1000) asks for the
// user's own choice of browser; Windows before 8 knows it not.
std::wstring BrowserCommand() {
    using QueryString = decltype(&AssocQueryStringW);
    const auto queryString = SystemFunctionAs<QueryString>(L"shlwapi.dll", "AssocQueryStringW");
    if (!queryString) return {};
    for (ASSOCF flags : {static_cast<ASSOCF>(0x1000 | ASSOCF_NOTRUNCATE), static_cast<ASSOCF>(ASSOCF_NOTRUNCATE)}) {
        std::vector<wchar_t> command(4096);
        DWORD length = static_cast<DWORD>(command.size());
        if (SUCCEEDED(queryString(flags, ASSOCSTR_COMMAND, L"http", L"open", command.data(), &length)))
            return command.data();
    }
    return {};
}

bool ShellOpen(HWND owner, const std::wstring& file, const std::wstring& parameters) {
    using Execute = decltype(&ShellExecuteW);
    const auto execute = SystemFunctionAs<Execute>(L"shell32.dll", "ShellExecuteW");
    if (!execute) return false;
    const wchar_t* given = parameters.empty() ? nullptr : parameters.c_str();
    return reinterpret_cast<INT_PTR>(execute(owner, L"open", file.c_str(), given, nullptr, SW_SHOWNORMAL)) > 32;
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
    return ShellOpen(owner, program, parameters);
}

// The browser's own command for web addresses keeps an anchor, which
// opening a file URL through the association of .html files drops.
bool OpenInBrowser(HWND owner, const std::wstring& url) {
    const std::wstring command = BrowserCommand();
    if (!command.empty() && RunWithUrl(owner, command, url)) return true;
    return ShellOpen(owner, url, L"");
}

}  // namespace

void ShowHelpDocument(const String& helpFile, int context) {
    const std::wstring name = DocumentName(helpFile);
    const std::wstring path = (ModulePath().parent_path() / name).wstring();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        RunMessageBox(FormatText(Translate("ヘルプ ﾌｧｲﾙ %s が見つかりません。"), Narrow(name)), Translate("ヘルプ"),
                      MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    std::wstring url = FileUrl(path);
    const std::string anchor = HelpAnchor(FileText(path), context);
    if (!anchor.empty()) url += L"#" + Wide(anchor);
    if (!OpenInBrowser(BoxOwner(), url))
        RunMessageBox(FormatText(Translate("ヘルプ ﾌｧｲﾙ %s を開けません。ブラウザーを起動できませんでした。"), Narrow(name)),
                      Translate("ヘルプ"), MessageIcon::Error, MessageButtons::Ok);
}

}  // namespace fw::win32
