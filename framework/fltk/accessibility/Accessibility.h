#pragma once
// Screen readers on Linux: when the desktop's accessibility is on, loads
// the accessibility plugin (ATK and its AT-SPI bridge) and runs the
// bridge's loop inside FLTK's. When it is off (DesktopAccessibility.h)
// nothing stays loaded.
namespace fw::fltk {

// Once, after the widgetset is made.
void StartAccessibility();

}  // namespace fw::fltk
