/*
 * Holds a shared read-only picture, null until one is set, for a control to show.
 */
#pragma once
#include <memory>

#include "framework/base/Picture.h"
#include "framework/ui/Control.h"

namespace fw {

// Shows a picture.
class Image : public Control {
public:
    explicit Image(Component* owner) : Control(owner) {}

    const Picture* GetPicture() const { return picture_.get(); }
    // Calls Changed() on each call, even when the same picture is set again.
    void SetPicture(std::shared_ptr<const Picture> picture) {
        picture_ = std::move(picture);
        Changed();
    }

private:
    std::shared_ptr<const Picture> picture_;
};

}  // namespace fw
