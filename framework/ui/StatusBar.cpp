#include "framework/ui/StatusBar.h"

namespace fw {

StatusBar::StatusBar(Component* owner) : Control(owner) { SetAlign(Align::Bottom); }

void StatusBar::SetPanelText(std::size_t index, const String& text) {
    if (index >= panels_.size() || panels_[index].Text == text) return;
    panels_[index].Text = text;
    Changed();
}

void StatusBar::SetPanelWidths(const std::vector<int>& widths) {
    panels_.clear();
    for (int width : widths) panels_.push_back({String(), width});
    Changed();
}

}  // namespace fw
