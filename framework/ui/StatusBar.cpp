/*
 * Keeps the panels of a status bar and computes where the bar and its panel frames lie. Widths
 * come first, since they create the panels that texts are then put into by index. The layout
 * functions only compute boxes and change nothing.
 */
#include "framework/ui/StatusBar.h"

#include <algorithm>

namespace fw {

StatusBar::StatusBar(Component* owner) : Control(owner) { SetAlign(Align::Bottom); }

void StatusBar::SetPanelText(std::size_t index, const String& text) {
    if (index >= panels_.size() || panels_[index].Text == text) return;
    panels_[index].Text = text;
    Changed();
}

void StatusBar::SetPanelWidths(const std::vector<int>& widths) {
    // New widths drop the old texts, so they must be set again afterwards.
    panels_.clear();
    for (int width : widths) panels_.push_back({String(), width});
    Changed();
}

Rect StatusBar::LayoutIn(Size parent) const {
    if (GetAlign() != Align::Bottom) return Bounds();
    int height = Height() > 0 ? Height() : DefaultHeight;
    return {0, parent.Height - height, parent.Width, height};
}

std::vector<Rect> StatusPanelFrames(const std::vector<int>& widths, const Rect& bar) {
    std::vector<Rect> frames;
    int right = bar.Left + bar.Width;
    int left = bar.Left;
    for (int panelWidth : widths) {
        Rect frame{left, bar.Top + 2, 0, bar.Height - 2};
        // In a bar 120 wide, widths 100 and 50 give frames 98 and 18 wide. A hidden panel still
        // gets its entry, so frames and widths share indexes.
        if (panelWidth > 0 && left < right) {
            int width = std::min(panelWidth, right - left) - 2;
            if (width > 2) frame.Width = width;
            left += panelWidth;
        }
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace fw
