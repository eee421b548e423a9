#pragma once
// The English catalogue the build compiles from po/en.po, as the programs
// read it: Linux's from the build tree's locale folder, Windows's built in.
// While one is in use, Translate speaks English.
#include <memory>
#include <string>

#include "framework/base/Translation.h"
#include "framework/system/MessageCatalogue.h"
#include "tests/support/TestSupport.h"
#ifdef _WIN32
#include "framework/system/win32/BuiltInCatalogues.h"
#endif

namespace test_support {

inline std::string EnglishCatalogueBytes() {
#ifdef _WIN32
    return std::string(fw::win32::BuiltInCatalogue("en"));
#else
    const Bytes bytes = ReadBytes(VOKTA_BUILD_LOCALEDIR "/en/LC_MESSAGES/vokta.mo");
    return std::string(bytes.begin(), bytes.end());
#endif
}

class EnglishInUse {
public:
    EnglishInUse() { fw::UseCatalogue(fw::MessageCatalogue::Read(EnglishCatalogueBytes())); }
    ~EnglishInUse() { fw::UseCatalogue(nullptr); }
    EnglishInUse(const EnglishInUse&) = delete;
    EnglishInUse& operator=(const EnglishInUse&) = delete;
};

}  // namespace test_support
