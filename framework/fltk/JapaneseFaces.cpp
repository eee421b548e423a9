#include "framework/fltk/JapaneseFaces.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace fw::fltk {

namespace {

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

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

}  // namespace

std::string JapaneseFamily(const std::string& wanted, bool fixedPitch) {
    if (!FcInit() || Installed(wanted)) return wanted;
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(fixedPitch ? ":lang=ja:spacing=mono" : ":lang=ja")));
    if (!pattern) return wanted;
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch || !family) return wanted;
    return reinterpret_cast<const char*>(family);
}

}  // namespace fw::fltk
