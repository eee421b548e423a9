#pragma once
// A drawing surface. The widgetset supplies the real one; tests record.
#include "framework/base/Font.h"
#include "framework/base/Geometry.h"
#include "framework/base/Picture.h"

namespace fw {

enum class BackgroundMode { Opaque, Transparent };

class Canvas {
public:
    virtual ~Canvas() = default;

    Font TextFont;
    // A clear brush draws text without a background box.
    bool ClearBrush = false;
    BackgroundMode Background = BackgroundMode::Opaque;

    // Copies sourceRect of source onto dest of this surface.
    virtual void CopyRect(const Rect& dest, const Picture& source, const Rect& sourceRect) = 0;
    // Draws text with its top-left corner at (x, y) in TextFont.
    virtual void TextOut(int x, int y, const String& text) = 0;
};

}  // namespace fw
