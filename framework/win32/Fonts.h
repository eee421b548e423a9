#pragma once
// GDI fonts for the models' fonts, made once each and kept for the
// program's life. The height is the character height in units, made at a
// scale's pixels (a negative lfHeight); the charset is Shift-JIS.
#include "framework/win32/WindowsApi.h"

#include "framework/base/Font.h"
#include "framework/ui/Scale.h"

namespace fw::win32 {

HFONT FontFor(const Font& font, const Scale& scale);
COLORREF ColorRef(Color color);

}  // namespace fw::win32
