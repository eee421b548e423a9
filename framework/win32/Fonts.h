#pragma once
// GDI fonts for the models' fonts, made once each and kept for the
// program's life. The height is the character height in pixels (a negative
// lfHeight); the charset is Shift-JIS.
#include "framework/win32/WindowsApi.h"

#include "framework/base/Font.h"

namespace fw::win32 {

HFONT FontFor(const Font& font);
COLORREF ColorRef(Color color);

}  // namespace fw::win32
