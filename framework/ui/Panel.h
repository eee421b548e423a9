#pragma once
#include "framework/ui/Control.h"

namespace fw {

enum class Bevel { None, Lowered, Raised };

// A container drawn with an outer and an inner bevel.
class Panel : public Control {
public:
    explicit Panel(Component* owner) : Control(owner) {}

    Bevel BevelOuter() const { return bevelOuter_; }
    Bevel BevelInner() const { return bevelInner_; }
    void SetBevelOuter(Bevel bevel);
    void SetBevelInner(Bevel bevel);

private:
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
};

}  // namespace fw
