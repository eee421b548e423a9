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

    const std::vector<StatusPanel>& Panels() const { return panels_; }
    void SetPanelText(std::size_t index, const String& text);

    // One panel per width, all empty.
    void SetPanelWidths(const std::vector<int>& widths);

private:
    std::vector<StatusPanel> panels_;
};

}  // namespace fw
