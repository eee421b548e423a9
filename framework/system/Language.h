#pragma once
// Which language the program speaks: its Japanese source texts, or a
// catalogue's translation. Japanese users and the C and POSIX locales get
// the source texts; every other language its own catalogue, or English
// while it has none.
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// The languages with a catalogue ("en", ...), as po/LINGUAS names them.
const std::vector<String>& CatalogueLanguages();

// The locale variables of the environment, in the order that decides.
struct LocaleVariables {
    String Language;  // LANGUAGE: a list of languages, "de:en"
    String All;       // LC_ALL
    String Messages;  // LC_MESSAGES
    String Lang;      // LANG
};

// The catalogue for a locale, "" for the source texts. The locale is the
// first of LC_ALL, LC_MESSAGES and LANG that is set; in C or POSIX the
// source texts, and LANGUAGE is ignored, as gettext does. Otherwise the
// first language of LANGUAGE (or the locale's own) that is Japanese or has
// a catalogue decides; failing all, English.
String CatalogueLanguageOfLocale(const LocaleVariables& locale);

// The catalogue for a Windows language id (GetUserDefaultUILanguage), ""
// for the source texts: Japanese, and the neutral and invariant ids.
String CatalogueLanguageOfWindows(unsigned languageId);

}  // namespace fw
