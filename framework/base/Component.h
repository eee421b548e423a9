#pragma once
// Ownership tree: an owner destroys what it owns, last created first.
#include <string>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

class Component {
public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* Owner() const { return owner_; }
    const std::vector<Component*>& Components() const { return owned_; }
    // The owned component of that name, or nullptr.
    Component* FindComponent(const String& name) const;

    String Name;

protected:
    // Destroys every owned component now, while this one is still whole.
    void DestroyComponents();

private:
    Component* owner_;
    std::vector<Component*> owned_;
};

}  // namespace fw
