/*
 * Lists folders and resolves folder paths for callers that hold CP932 strings: a path is widened
 * to UTF-16 for the Win32 call and the result narrowed again. ReadSubfolders filters what
 * ReadFolder returns. Failures come back as plain values: an empty list, false, the path as given
 * or an empty string.
 */
#include "framework/system/Folder.h"

#include <windows.h>

#include <optional>
#include <string>

#include "framework/system/WideText.h"

namespace fw {

namespace {

bool IsDirectory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without the first test
    // a missing path would count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::vector<FolderEntry> ReadFolder(const String& folder) {
    std::vector<FolderEntry> entries;
    std::optional<std::wstring> path = win32::WideFromCp932(folder);
    // An empty path must stop here, as back() below needs a character.
    if (!path || path->empty()) return entries;
    if (path->back() != L'\\' && path->back() != L'/') *path += L'\\';
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((*path + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        std::optional<String> converted = win32::Cp932FromWide(name);
        // A name without a CP932 form is left out: no String could lead back to it.
        if (!converted) continue;
        entries.push_back({*converted, IsDirectory(*path + name)});  // a link to a folder counts as one
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

std::vector<Subfolder> ReadSubfolders(const String& folder) {
    std::vector<Subfolder> folders;
    const String below = folder + (folder.ends_with("\\") || folder.ends_with("/") ? "" : "\\");
    for (const FolderEntry& entry : ReadFolder(folder))
        if (entry.Folder) folders.push_back({entry.Name, below + entry.Name});
    return folders;
}

bool FolderExists(const String& path) {
    std::optional<std::wstring> wide = win32::WideFromCp932(path);
    return wide && !wide->empty() && IsDirectory(*wide);
}

// Windows resolves "." and ".." by name; links are the file system's own.
String RealFolder(const String& path) { return AbsolutePath(path); }

String AbsolutePath(const String& path) {
    std::optional<std::wstring> wide = win32::WideFromCp932(path);
    if (!wide) return path;
    const DWORD length = GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written = length ? GetFullPathNameW(wide->c_str(), length, full.data(), nullptr) : 0;
    // The first call counts the terminating NUL, the second does not: C:\a gives 5, then 4. A
    // result not below length means the path outgrew the buffer between the calls.
    if (written == 0 || written >= length) return path;
    full.resize(written);
    return win32::Cp932FromWide(full).value_or(path);
}

String WorkingFolder() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) return String();
    std::wstring folder(length, L'\0');
    const DWORD written = GetCurrentDirectoryW(length, folder.data());
    if (written == 0 || written >= length) return String();
    folder.resize(written);
    return win32::Cp932FromWide(folder).value_or(String());
}

}  // namespace fw
