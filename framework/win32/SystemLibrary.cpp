#include "framework/win32/SystemLibrary.h"

#include <map>
#include <string>

namespace fw::win32 {

namespace {

// Loaded by full path, never through the search path, where a DLL of the
// same name in the current folder could stand in for the system's.
HMODULE SystemModule(const wchar_t* library) {
    static std::map<std::wstring, HMODULE> loaded;
    const auto found = loaded.find(library);
    if (found != loaded.end()) return found->second;
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    HMODULE module = nullptr;
    if (length > 0 && length < MAX_PATH) module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
    loaded.emplace(library, module);
    return module;
}

}  // namespace

FARPROC SystemFunction(const wchar_t* library, const char* function) {
    HMODULE module = SystemModule(library);
    return module ? GetProcAddress(module, function) : nullptr;
}

}  // namespace fw::win32
