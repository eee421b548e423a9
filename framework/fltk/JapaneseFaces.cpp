/*
 * Chooses a font family by asking fontconfig. A wanted family that is installed is kept; otherwise
 * the fonts fontconfig sorts for Japanese are searched for the first that fits. When fontconfig
 * fails or nothing fits, the wanted name comes back unchanged.
 */
#include "framework/fltk/JapaneseFaces.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace fw::fltk {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Lists the fonts of exactly this family instead of asking for a match, because a match would
// return a substitute for a missing family.
bool Installed(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern.get(), objects);
    FcObjectSetDestroy(objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    return found;
}

// A face that has Japanese, and, when latin is asked, Latin letters and
// digits too (Droid Sans Fallback, for one, has none: fields of numbers
// would show empty boxes).
bool Fits(FcPattern* font, bool latin) {
    // The language set, like the character set below, still belongs to the font's pattern and must
    // not be freed here.
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &languages) != FcResultMatch ||
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual)
        return false;
    if (!latin) return true;
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) return false;
    for (FcChar32 c : {FcChar32{'0'}, FcChar32{'9'}, FcChar32{'A'}, FcChar32{'z'}})
        if (!FcCharSetHasChar(characters, c)) return false;
    return true;
}

}  // namespace

std::string JapaneseFamily(const std::string& wanted, bool fixedPitch) {
    if (!FcInit() || Installed(wanted)) return wanted;
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(fixedPitch ? ":lang=ja:spacing=mono" : ":lang=ja")));
    if (!pattern) return wanted;
    // FcFontSort expects a pattern that has been through both substitutions.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result);
    std::string family = wanted;
    // The best face with Latin letters too, else the best with Japanese.
    for (bool latin : {true, false}) {
        // family == wanted means nothing is found yet. If the first font lacks Latin and the
        // second has both, the first pass takes the second; if no font has both, the second pass
        // takes the first.
        for (int i = 0; sorted && i < sorted->nfont && family == wanted; ++i) {
            FcChar8* name = nullptr;
            if (Fits(sorted->fonts[i], latin) &&
                FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch && name)
                family = reinterpret_cast<const char*>(name);
        }
    }
    // family holds its own copy of the name by now; the name fontconfig gave goes with the set.
    if (sorted) FcFontSetDestroy(sorted);
    return family;
}

}  // namespace fw::fltk
