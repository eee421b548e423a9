/*
 * Tells the widgetset when a timer starts, stops or, while enabled, changes its interval; a
 * disabled timer just stores the new interval, and destroying an enabled one stops it.
 */
#include "framework/ui/Timer.h"

#include "framework/ui/Application.h"

namespace fw {

Timer::~Timer() {
    if (enabled_) App().GetWidgetset().TimerChanged(*this, false);
}

void Timer::SetInterval(int milliseconds) {
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    if (enabled_) App().GetWidgetset().TimerChanged(*this, true);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    App().GetWidgetset().TimerChanged(*this, enabled);
}

}  // namespace fw
