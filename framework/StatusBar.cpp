/*
 * Keeps the texts and widths of the panels in a bar docked at the bottom, and calls Changed when
 * they alter.
 */
#include "framework/StatusBar.h"

#include "framework/DescriptionValues.h"

namespace fw {

StatusBar::StatusBar(Component* owner) : Control(owner) { SetAlign(Align::Bottom); }

void StatusBar::SetPanelText(std::size_t index, const String& text) {
    // An index without a panel is ignored, and an equal text returns early to spare a needless
    // Changed.
    if (index >= panels_.size() || panels_[index].Text == text) return;
    panels_[index].Text = text;
    Changed();
}

// "panels=500,120" gives one panel per width.
bool StatusBar::ApplyProperty(const String& key, const std::vector<String>& values) {
    if (key != "panels") return false;
    // The old panels go together with their texts; the new ones start empty.
    panels_.clear();
    for (std::size_t i = 0; i < values.size(); ++i)
        panels_.push_back({String(), DescriptionInteger(values, i)});
    Changed();
    return true;
}

}  // namespace fw
