#pragma once
// A drop-down list the user picks from; it cannot be typed into.
#include <vector>

#include "framework/ui/Control.h"

namespace fw {

class ComboBox : public Control {
public:
    explicit ComboBox(Component* owner);

    const std::vector<String>& Items() const { return items_; }
    void ClearItems();
    void AddItem(const String& item);
    // Holds peer updates back while many items are added.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    // -1 when nothing is selected.
    int ItemIndex() const { return itemIndex_; }
    // A program write: raises no event. Out-of-range indices select nothing.
    void SetItemIndex(int index);

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    NotifyEvent OnChange;

private:
    void ItemsChanged();

    std::vector<String> items_;
    int itemIndex_ = -1;
    int updating_ = 0;
    int itemHeight_ = 15;
};

}  // namespace fw
