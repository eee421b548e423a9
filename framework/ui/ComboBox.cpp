/*
 * Holds the items and the selected index and syncs the peer after changes; item changes made
 * inside BeginUpdate wait for the outermost EndUpdate.
 */
#include "framework/ui/ComboBox.h"

namespace fw {

ComboBox::ComboBox(Component* owner) : Control(owner) { SetTabOrder(0); }

void ComboBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    ItemsChanged();
}

void ComboBox::AddItem(const String& item) {
    items_.push_back(item);
    ItemsChanged();
}

void ComboBox::EndUpdate() {
    // The first test makes an unmatched EndUpdate harmless to the count, which never drops below
    // zero.
    if (updating_ > 0 && --updating_ == 0) Changed();
}

void ComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    SetText(index < 0 ? String() : items_[index]);
    // Needed besides SetText, which does not sync when the old and new items have equal text.
    Changed();
}

void ComboBox::SetItemHeight(int height) {
    if (itemHeight_ == height) return;
    itemHeight_ = height;
    Changed();
}

void ComboBox::ItemsChanged() {
    if (updating_ == 0) Changed();
}

}  // namespace fw
