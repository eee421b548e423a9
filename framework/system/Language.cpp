/*
 * Picks the catalogue language from the locale variables or a Windows language id, with ""
 * standing for the source texts. Both ways test for the source-text cases first and fall back to
 * English last. The locale way also tries each preferred language against the list built in at
 * compile time.
 */
#include "framework/system/Language.h"

#include <algorithm>
#include <sstream>

namespace fw {

namespace {

constexpr const char* kJapanese = "ja";
constexpr const char* kEnglish = "en";

std::vector<String> Words(const String& text, char separator) {
    std::vector<String> words;
    std::istringstream in(text);
    // Empty pieces are dropped, so "de::en" gives two words and an empty text none.
    for (String word; std::getline(in, word, separator);)
        if (!word.empty()) words.push_back(word);
    return words;
}

bool IsSourceLocale(const String& locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// "pt_BR.UTF-8@euro" -> "pt"
String LanguageCode(const String& name) { return name.substr(0, name.find_first_of("_.@")); }

bool HasCatalogue(const String& language) {
    return std::ranges::find(CatalogueLanguages(), language) != CatalogueLanguages().end();
}

}  // namespace

const std::vector<String>& CatalogueLanguages() {
    // Split once, on the first call; later calls return the same vector, which HasCatalogue relies
    // on when it compares iterators from two calls.
    static const std::vector<String> languages = Words(VOKTA_CATALOGUE_LANGUAGES, ' ');
    return languages;
}

String CatalogueLanguageOfLocale(const LocaleVariables& locale) {
    // An empty variable counts as unset.
    String name = !locale.All.empty() ? locale.All : !locale.Messages.empty() ? locale.Messages : locale.Lang;
    if (IsSourceLocale(name)) return "";
    std::vector<String> preferred = Words(locale.Language, ':');
    if (preferred.empty()) preferred.push_back(name);
    for (const String& entry : preferred) {
        // With only "en" in the list, "fr:ja" skips fr and stops at ja with "", while "fr:en"
        // gives "en".
        String language = LanguageCode(entry);
        if (language == kJapanese) return "";
        if (HasCatalogue(language)) return language;
    }
    return kEnglish;
}

String CatalogueLanguageOfWindows(unsigned languageId) {
    constexpr unsigned kNeutral = 0x00, kInvariant = 0x7F, kPrimaryJapanese = 0x11;
    // The low ten bits hold the primary language: 0x0411 gives 0x11, Japanese, whatever the
    // sublanguage above them.
    const unsigned primary = languageId & 0x3FF;
    if (primary == kNeutral || primary == kInvariant || primary == kPrimaryJapanese) return "";
    return kEnglish;
}

}  // namespace fw
