#include "framework/system/UserLanguage.h"

#include <windows.h>

#include "framework/system/Language.h"
#include "framework/system/MessageCatalogue.h"
#include "framework/system/win32/BuiltInCatalogues.h"

namespace fw {

namespace {

// GetUserDefaultUILanguage, looked up so that no start depends on it;
// without it, the language of the user's locale.
unsigned UserInterfaceLanguage() {
    using Function = LANGID(WINAPI*)();
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto function = kernel ? reinterpret_cast<Function>(
                                 reinterpret_cast<void (*)()>(GetProcAddress(kernel, "GetUserDefaultUILanguage")))
                           : nullptr;
    return function ? function() : GetUserDefaultLangID();
}

}  // namespace

void UseUserLanguage(const char*) {  // both programs carry the same catalogues
    const String language = CatalogueLanguageOfWindows(UserInterfaceLanguage());
    if (language.empty()) return;
    if (std::unique_ptr<MessageCatalogue> catalogue = MessageCatalogue::Read(win32::BuiltInCatalogue(language)))
        UseCatalogue(std::move(catalogue));
}

}  // namespace fw
