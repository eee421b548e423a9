#include "framework/system/UserLanguage.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "framework/base/Translation.h"
#include "framework/system/Language.h"

namespace fw {

namespace {

String Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The catalogues' folder: VOKTA_LOCALEDIR when set (the build tree's, for
// the tests), else the installed one.
const char* CatalogueFolder() {
    const char* folder = std::getenv("VOKTA_LOCALEDIR");
    return folder && *folder ? folder : VOKTA_LOCALEDIR;
}

// gettext with the program's texts as the keys, in CP932 both ways.
class GettextCatalogue : public Catalogue {
public:
    explicit GettextCatalogue(const char* domain) : domain_(domain) {}

    std::optional<String> Find(const String& source) const override {
        const char* translation = dgettext(domain_.c_str(), source.c_str());
        if (std::strcmp(translation, source.c_str()) == 0) return std::nullopt;  // gettext gives back the key
        return String(translation);
    }

private:
    String domain_;
};

// gettext takes LANGUAGE only outside the C locale, and the user's own
// locale may not be installed: C.UTF-8, which every glibc has, then
// stands in for it; only the messages' category changes.
void SpeakThroughGettext(const String& language) {
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", language.c_str(), 1);
}

}  // namespace

void UseUserLanguage(const char* domain) {
    const String language = CatalogueLanguageOfLocale(
        {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
    if (language.empty()) return;
    if (!bindtextdomain(domain, CatalogueFolder()) || !bind_textdomain_codeset(domain, "CP932")) return;
    SpeakThroughGettext(language);
    UseCatalogue(std::make_unique<GettextCatalogue>(domain));
}

}  // namespace fw
