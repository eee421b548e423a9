#pragma once
#include <vector>

#include "framework/ui/Control.h"

namespace fw {

// A multi-line text control; its lines are numbered from 0.
class Memo : public Control {
public:
    explicit Memo(Component* owner) : Control(owner) {}

    const std::vector<String>& Lines() const { return lines_; }
    void SetLines(std::vector<String> lines);

private:
    std::vector<String> lines_;
};

}  // namespace fw
