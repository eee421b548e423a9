/*
 * Keeps the ownership tree consistent from both ends: the constructor enters a component in its
 * owner's list, and the destructor empties its own list, then leaves the owner's.
 */
#include "framework/base/Component.h"

#include <algorithm>

namespace fw {

Component::Component(Component* owner) : owner_(owner) {
    if (owner_) owner_->owned_.push_back(this);
}

Component::~Component() {
    DestroyComponents();
    if (owner_) std::erase(owner_->owned_, this);
}

void Component::DestroyComponents() {
    while (!owned_.empty()) delete owned_.back();  // each removes itself
}

Component* Component::FindComponent(const String& name) const {
    // Looks only at direct children; when names repeat, the oldest wins.
    auto found = std::find_if(owned_.begin(), owned_.end(),
                              [&](const Component* c) { return c->Name == name; });
    return found == owned_.end() ? nullptr : *found;
}

}  // namespace fw
