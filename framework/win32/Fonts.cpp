/*
 * Turns a model font at a given scale into a GDI font handle, measures text in such a font and
 * converts colours. The cache inside FontFor owns the handles it makes and deletes them at program
 * exit, so callers share them and must not delete them.
 */
#include "framework/win32/Fonts.h"

#include <map>
#include <tuple>

#include "framework/win32/WinText.h"

namespace fw::win32 {

namespace {

using FontKey = std::tuple<String, int, bool, bool>;

struct FontCache {
    std::map<FontKey, HFONT> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts) DeleteObject(font);
    }
};

HFONT Make(const Font& font, int height) {
    LOGFONTW description{};
    description.lfHeight = -height;
    description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.Italic ? TRUE : FALSE;
    description.lfCharSet = SHIFTJIS_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    std::wstring face = Wide(font.Name);
    // LF_FACESIZE counts the closing NUL, so a longer name is cut to 31 characters; the zeroed
    // structure supplies the NUL.
    face.resize(std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    face.copy(description.lfFaceName, face.size());
    return CreateFontIndirectW(&description);
}

}  // namespace

HFONT FontFor(const Font& font, const Scale& scale) {
    if (font.Name.empty()) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    static FontCache cache;
    // The key holds pixels, not units, so scales that give the same height share one font, and a
    // new scale adds entries beside the old ones.
    const int height = scale.Pixels(font.Height);
    FontKey key{font.Name, height, font.Bold, font.Italic};
    auto found = cache.fonts.find(key);
    if (found != cache.fonts.end()) return found->second;
    HFONT made = Make(font, height);
    cache.fonts.emplace(key, made);
    return made;
}

SIZE TextBox(HFONT font, const std::wstring& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return {extent.cx, metrics.tmHeight};
}

// Red and blue trade ends: 0x112233 becomes 0x332211.
COLORREF ColorRef(Color color) { return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

}  // namespace fw::win32
