#pragma once
// Screen readers on Linux: when the desktop's accessibility is on, loads
// the accessibility plugin (ATK and its AT-SPI bridge) and runs the
// bridge's loop inside FLTK's. When it is off (DesktopAccessibility.h)
// nothing stays loaded.
namespace fw::fltk {

// Once, after the widgetset is made: asks the desktop without waiting for
// its answer, and starts the plugin from the loop when it is on.
void StartAccessibility();

}  // namespace fw::fltk
