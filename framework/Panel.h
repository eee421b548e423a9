#pragma once
#include "framework/Control.h"

namespace fw {

enum class Bevel { None, Lowered, Raised };

// A container drawn with an outer and an inner bevel.
class Panel : public Control {
public:
    explicit Panel(Component* owner) : Control(owner) {}

    Bevel BevelOuter = Bevel::Raised;
    Bevel BevelInner = Bevel::None;

    bool ApplyProperty(const String& key, const std::vector<String>& values) override;
};

}  // namespace fw
