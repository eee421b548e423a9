/*
 * Holds a timer's interval, enabled state and handler; the setters pass changes to the widgetset,
 * and a new timer is off until SetEnabled turns it on.
 */
#pragma once
#include <functional>

#include "framework/base/Component.h"

namespace fw {

// Raises OnTimer every Interval milliseconds while enabled.
class Timer : public Component {
public:
    explicit Timer(Component* owner) : Component(owner) {}
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void(Component& sender)> OnTimer;

private:
    int interval_ = 1000;
    bool enabled_ = false;
};

}  // namespace fw
