#pragma once
// A canvas that draws nothing and remembers every operation.
#include <vector>

#include "framework/ui/Canvas.h"

namespace fw {

struct CanvasOperation {
    enum class Kind { CopyRect, TextOut };
    Kind What = Kind::TextOut;
    Rect Dest;            // CopyRect
    Rect Source;          // CopyRect
    int X = 0, Y = 0;     // TextOut
    String Text;          // TextOut
    Font TextFont;        // the font at the time
    BackgroundMode Background = BackgroundMode::Opaque;
    bool ClearBrush = false;
};

class RecordingCanvas : public Canvas {
public:
    std::vector<CanvasOperation> Operations;

    void CopyRect(const Rect& dest, const Picture&, const Rect& sourceRect) override {
        Operations.push_back({CanvasOperation::Kind::CopyRect, dest, sourceRect, 0, 0, {}, TextFont,
                              Background, ClearBrush});
    }
    void TextOut(int x, int y, const String& text) override {
        Operations.push_back({CanvasOperation::Kind::TextOut, {}, {}, x, y, text, TextFont,
                              Background, ClearBrush});
    }
};

}  // namespace fw
