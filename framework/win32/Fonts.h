#pragma once
// GDI fonts for the models' fonts, made once each and kept for the
// program's life. The height is the character height in units, made at a
// scale's pixels (a negative lfHeight); the charset is Shift-JIS.
#include "framework/win32/WindowsApi.h"

#include <string>

#include "framework/base/Font.h"
#include "framework/ui/Scale.h"

namespace fw::win32 {

HFONT FontFor(const Font& font, const Scale& scale);
// The width of the text and the height of a line in the font, measured
// without a window.
SIZE TextBox(HFONT font, const std::wstring& text);
COLORREF ColorRef(Color color);

}  // namespace fw::win32
