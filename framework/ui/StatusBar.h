#pragma once
#include <vector>

#include "framework/ui/Control.h"

namespace fw {

struct StatusPanel {
    String Text;
    int Width = 0;
};

// A bar along the window's bottom edge, divided into panels.
class StatusBar : public Control {
public:
    explicit StatusBar(Component* owner);

    // The height of a bar aligned to the bottom whose height is not set.
    static constexpr int DefaultHeight = 19;

    const std::vector<StatusPanel>& Panels() const { return panels_; }
    void SetPanelText(std::size_t index, const String& text);

    // One panel per width, all empty.
    void SetPanelWidths(const std::vector<int>& widths);

    // The bar's box in its parent's client area of size parent: aligned to
    // the bottom, it runs along the bottom edge, full width; else its bounds.
    Rect LayoutIn(Size parent) const;

private:
    std::vector<StatusPanel> panels_;
};

// The sunken frame of each panel of the given widths in a bar drawn at bar.
// Panels sit 2 pixels below the bar's top edge and 2 pixels apart; the
// bar's right edge cuts them, and a panel left no wider than 2 pixels (or
// of no width) does not show: its frame is 0 wide.
std::vector<Rect> StatusPanelFrames(const std::vector<int>& widths, const Rect& bar);

}  // namespace fw
