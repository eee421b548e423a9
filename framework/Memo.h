#pragma once
#include <vector>

#include "framework/Control.h"

namespace fw {

// A multi-line text control; its lines are numbered from 0.
class Memo : public Control {
public:
    explicit Memo(Component* owner) : Control(owner) {}

    std::vector<String> Lines;

    // "lines=22" sizes the memo; "line.11=text" sets one line.
    bool ApplyProperty(const String& key, const std::vector<String>& values) override;
};

}  // namespace fw
